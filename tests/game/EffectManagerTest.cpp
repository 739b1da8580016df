/*
 * Runs a pooled effect through its life: switched on, shown as one of its variants, and switched
 * off by itself after _leftTime. Activation starts the time, and SetEffectQF3 or
 * SetExpandEffectQF3 then picks the variant and may tint it. The first of these replaces the
 * variant shown before, the second leaves it visible. Since the effect acts as frames pass, the
 * tests step the engine and then look at which objects are active and which particle systems still
 * emit.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "game/EffectManager.h"
#include "game/SpriteManager.h"
#include "tests/support/TestEngine.h"

namespace {

// In seconds of game time; at 60 frames a second this is 30 frames.
constexpr float kLeftTime = 0.5f;

// An effect of two variants, each a particle system with one child particle system, made switched off as a
// pool makes it.
class EffectManagerTest : public EngineTest {
protected:
    // The object is switched off before the component is added, so the effect wakes at the first
    // activation, when objectList is already filled.
    EffectManagerTest() {
        object = engine::GameObject::Create("Effect");
        object->SetActive(false);
        effect = object->AddComponent<EffectManager>();
        effect->_leftTime = kLeftTime;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* variant = engine::GameObject::Create("Variant", object);
            own[i] = variant->AddComponent<engine::ParticleEmitter>();
            // A looping system does not end by itself, so a later isEmitting() of false proves
            // that the effect stopped it.
            own[i]->loop = true;
            child[i] = engine::GameObject::Create("Child", variant)->AddComponent<engine::ParticleEmitter>();
            child[i]->loop = true;
            effect->objectList.push_back(variant);
        }
    }

    engine::GameObject* Variant(int i) const { return effect->objectList[static_cast<std::size_t>(i)]; }

    engine::GameObject* object = nullptr;
    EffectManager* effect = nullptr;
    engine::ParticleEmitter* own[2]{};
    engine::ParticleEmitter* child[2]{};
};

TEST_F(EffectManagerTest, SwitchesItselfOffAfterItsTime) {
    object->SetActive(true);
    effect->SetEffectQF3(0);
    ASSERT_TRUE(own[0]->isPlaying());
    // The checks stand two frames before and one frame after the nominal end, which leaves room
    // for rounding to whole frames.
    Step(FramesFor(kLeftTime) - 2);
    EXPECT_TRUE(object->activeSelf());
    Step(3);
    EXPECT_FALSE(object->activeSelf());
    // The shown variant's particles were stopped and the variant hidden, ready for the next use.
    EXPECT_FALSE(Variant(0)->activeSelf());
    EXPECT_FALSE(own[0]->isEmitting());
}

TEST_F(EffectManagerTest, VariantsStartHiddenWhenTheEffectIsCreated) {
    Variant(1)->SetActive(true);
    object->SetActive(true);  // first activation: the effect wakes now
    EXPECT_FALSE(Variant(0)->activeSelf());
    EXPECT_FALSE(Variant(1)->activeSelf());
}

TEST_F(EffectManagerTest, ActivatedAgainBeforeItsTimeRanOutRestartsItsTime) {
    object->SetActive(true);
    Step(FramesFor(kLeftTime * 0.6));
    object->SetActive(false);
    object->SetActive(true);
    // Each stretch is 18 of the 30 frames. Had the first one counted, the effect would be over by
    // now at 36; counted from the second activation it ends during the third stretch.
    Step(FramesFor(kLeftTime * 0.6));
    EXPECT_TRUE(object->activeSelf());
    Step(FramesFor(kLeftTime * 0.6));
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(EffectManagerTest, ItsTimeIsGameTimeAndStandsStillWhileTheGameIsPaused) {
    object->SetActive(true);
    engine::Time::SetTimeScale(0);
    // Ten times the effect's duration passes in frames but none in game time, so the whole
    // duration is still to run once the scale is back at 1.
    Step(FramesFor(kLeftTime * 10));
    EXPECT_TRUE(object->activeSelf());
    engine::Time::SetTimeScale(1);
    Step(FramesFor(kLeftTime) + 1);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(EffectManagerTest, ShowingAVariantStopsTheOtherAndTintsItsParticles) {
    object->SetActive(true);
    effect->SetEffectQF3(0);
    const engine::Color tint{0.2f, 0.4f, 0.6f, 1};
    effect->SetEffectQF3(1, tint);
    EXPECT_EQ(effect->currentEffectIndex, 1);
    EXPECT_FALSE(Variant(0)->activeSelf());
    EXPECT_FALSE(own[0]->isEmitting());
    EXPECT_FALSE(child[0]->isEmitting());
    EXPECT_TRUE(Variant(1)->activeSelf());
    EXPECT_EQ(own[1]->startColor, tint);
    EXPECT_EQ(child[1]->startColor, tint);
    // The tint belongs to the variant being shown; the one before keeps its white.
    EXPECT_EQ(own[0]->startColor, engine::Color::White());
}

TEST_F(EffectManagerTest, ExpandVariantsTakeTheirTintAndPicturesWithoutHidingTheOneBefore) {
    engine::GameObject* pictures = Variant(1);
    auto* sm = pictures->AddComponent<SpriteManager>();
    // Two renderers, so that the pair of pictures passed below can be told apart by position.
    sm->spriteArray = {pictures->AddComponent<engine::SpriteRenderer>(), pictures->AddComponent<engine::SpriteRenderer>()};
    auto texture = engine::Texture::Create(engine::PixelImage(2, 2));
    auto first = engine::Sprite::Create(texture);
    auto second = engine::Sprite::Create(texture);
    object->SetActive(true);

    effect->SetExpandEffectQF3(0);
    effect->SetExpandEffectQF3(1, engine::Color(1, 0, 0, 1));
    // Unlike SetEffectQF3, showing the second variant leaves the first one active.
    EXPECT_TRUE(Variant(0)->activeSelf());
    EXPECT_TRUE(Variant(1)->activeSelf());
    EXPECT_EQ(sm->spriteArray[0]->color, engine::Color(1, 0, 0, 1));

    effect->SetExpandEffectQF3(1, first, second);
    EXPECT_EQ(sm->spriteArray[0]->sprite, first);
    EXPECT_EQ(sm->spriteArray[1]->sprite, second);
    // Acts on the variant shown last, here number 1.
    effect->CurrentEffect_Disable();
    EXPECT_FALSE(Variant(1)->activeSelf());
}

TEST_F(EffectManagerTest, AnEffectWithoutVariantsStillReturnsToItsPool) {
    engine::GameObject* bare = engine::GameObject::Create("Label");
    bare->SetActive(false);
    auto* label = bare->AddComponent<EffectManager>();
    label->_leftTime = kLeftTime;
    bare->SetActive(true);
    // objectList is empty, so index 0 names no variant; this call and the tint have to pass
    // without effect and leave the timer running.
    label->SetEffectQF3(0);
    label->ParticleEffects_SetColor(engine::Color::Black());
    Step(FramesFor(kLeftTime) + 1);
    EXPECT_FALSE(bare->activeSelf());
}

}  // namespace
