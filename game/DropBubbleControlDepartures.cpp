// The three departures of a falling copy and the pooled visuals they leave behind.
#include <algorithm>
#include <string>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/CollectBubbleControl.h"
#include "game/DropBubbleControl.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"
#include "ui/UIManager.h"

namespace {

// Tied to removeColorValue: ten frames at its default alpha step of 0.1 take an opaque picture to
// about 0. Changing one without the other leaves the bubble visible at the end or gone too early.
constexpr int kFadeFrames = 10;
// A swallowed shot travels one cell's distance into the black hole while it shrinks to a twentieth.
constexpr int kSwallowFrames = 20;
// Serves as both the distance and the shrink of a frame: 20 steps of 0.05 add up to 1 unit of
// travel.
constexpr float kSwallowStep = 0.05f;

// The score text: the bubble's colour brightened halfway towards a strong white.
engine::Color LabelColor(engine::Color bubble) {
    // Black still gives 0.8, 0.2 gives 0.9, and from 0.4 upwards the result is held at 1, so the
    // text stays light on any bubble colour.
    auto lift = [](float c) { return std::clamp((c + 1.6f) / 2, 0.0f, 1.0f); };
    return {lift(bubble.r), lift(bubble.g), lift(bubble.b), lift(bubble.a)};
}

// The floor on alpha absorbs a last step larger than what is left, such as 0.05 - 0.1.
engine::Color Faded(engine::Color color, engine::Color by) {
    return {color.r - by.r, color.g - by.g, color.b - by.b, std::max(0.0f, color.a - by.a)};
}

}  // namespace

// The points were already counted in OnEnable; here they are displayed. The label and the
// collected copy both start from this copy's position, so they appear where the fall has brought
// it after the delay, and both are sent before the copy fades and switches off.
engine::Routine DropBubbleControl::DropRemoveCoroutine() {
    co_await removeDelay;
    ShowPlusScore(kDropScore, engine::Vector3::One());
    if (GameManager* game = gameManager.Get()) game->DisplayScoreUp(kDropScore);
    SendCollectedCopy();
    engine::Color color = BubbleColor();
    for (int i = 0; i < kFadeFrames; ++i) {
        color = Faded(color, removeColorValue);
        SetBubbleColor(color);
        co_await engine::WaitFrame{};
    }
    gameObject()->SetActive(false);
}

engine::Routine DropBubbleControl::EndRemoveCoroutine() {
    GameManager* game = gameManager.Get();
    // The sound marks the throw, while the visible burst waits for endRemoveDelay.
    if (AudioManager* audio = SceneManagerOf(game ? game->audioManager : nullptr)) audio->PopSoundPlay();
    co_await endRemoveDelay;
    const engine::Vector3 scale = UIManager::Instance()->shotBubbleScale;
    ShowPlusScore(kClearBonusScore, scale);
    if (game) game->DisplayScoreUp(kClearBonusScore);
    ShowPopEffect(scale);
    gameObject()->SetActive(false);
}

engine::Routine DropBubbleControl::BlackHoleInsertCoroutine() {
    if (_rigidbody2D) _rigidbody2D->gravityScale = 0;
    GameManager* game = gameManager.Get();
    engine::Vector3 direction;
    const CellManager* cells = SceneManagerOf(game ? game->cellManager : nullptr);
    if (const CellControl* hole = cells ? cells->blackHoleTransform : nullptr; hole && hole->gameObject()) {
        const engine::Vector3 towards = hole->gameObject()->transform()->position() - transform()->position();
        // Normalizing makes the steps equally long however far away the hole is, and leaving z at
        // 0 keeps the copy at its depth.
        const engine::Vector2 planar = engine::Vector2{towards.x, towards.y}.Normalized();
        direction = {planar.x, planar.y, 0};
    }
    // A booster swallowed shows the booster, not a bubble.
    const BubbleShooter* shooter = SceneManagerOf(game ? game->bubbleShooter : nullptr);
    const ResourceManager* resources = resourceManager.Get();
    const int booster = shooter ? shooter->specialBubbleNumber : -1;
    // The booster pictures are in the interface's atlas; the board's atlas carries them too.
    const engine::SpriteAtlas* atlas =
        resources ? (resources->atlasUI ? resources->atlasUI : resources->atlasBubble) : nullptr;
    // A negative number, as when no shooter is found, or one beyond the table leaves the bubble's
    // own picture in place.
    if (booster >= 0 && booster < static_cast<int>(GlobalDefine::atlasUI_Item.size()) && atlas &&
        SpecialCellSpriteRenderer_0) {
        const auto name = GlobalDefine::atlasUI_Item[static_cast<std::size_t>(booster)];
        SpecialCellSpriteRenderer_0->sprite = atlas->GetSprite(name);
        SpecialCellSpriteRenderer_0->SetEnabled(SpecialCellSpriteRenderer_0->sprite != nullptr);
    }
    for (int i = 0; i < kSwallowFrames; ++i) {
        transform()->Translate(direction * kSwallowStep);
        // Computed from the frame number, not from the previous scale: 1 on the first frame, 0.5
        // at i = 10 and 0.05 at i = 19. It does not reach 0; switching the copy off removes the
        // last speck.
        transform()->localScale = engine::Vector3::One() * (1 - kSwallowStep * static_cast<float>(i));
        co_await engine::WaitFrame{};
    }
    gameObject()->SetActive(false);
}

void DropBubbleControl::ShowPlusScore(int num, engine::Vector3 scale) {
    PoolManager* pools = poolManager.Get();
    // An index is needed here, not just the object: the same index picks the label and its two
    // texts from three parallel pools.
    const int index = pools ? PoolManager::FirstFreeIndex(pools->plusScorePool) : -1;
    if (index < 0) return;  // every label busy: the score still counts
    const auto at = static_cast<std::size_t>(index);
    engine::GameObject* label = pools->plusScorePool[at].Get();
    engine::Color textColor = engine::Color::White();
    engine::Color outlineColor = engine::Color::Black();
    // A copy without a colour number keeps white text with a black outline.
    if (colorNum_0 >= 0) {
        const ResourceManager* resources = resourceManager.Get();
        outlineColor = resources ? resources->BubbleColorOf(colorNum_0) : engine::Color::White();
        textColor = LabelColor(outlineColor);
    }
    const std::string text = std::to_string(num);
    if (at < pools->plusScoreTextPool.size())
        if (engine::Text* score = pools->plusScoreTextPool[at].Get()) {
            score->text = text;
            score->color = textColor;
        }
    if (at < pools->plusScoreOutLinePool.size())
        if (engine::Text* outline = pools->plusScoreOutLinePool[at].Get()) {
            outline->text = text;
            outline->color = outlineColor;
        }
    label->transform()->SetPosition(transform()->position());
    label->transform()->localScale = scale;
    // Activated last, so the label first appears with its text, place and scale set and not with
    // those of its previous use.
    label->SetActive(true);
}

void DropBubbleControl::ShowPopEffect(engine::Vector3 scale) {
    PoolManager* pools = poolManager.Get();
    const int index = pools ? PoolManager::FirstFreeIndex(pools->bubblePopEffectPool) : -1;
    // The burst is skipped when every effect is busy; EndRemoveCoroutine has shown the score
    // before this call.
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    GameManager* game = gameManager.Get();
    const ResourceManager* resources = resourceManager.Get();
    const engine::Color color = resources ? resources->BubbleColorOf(colorNum_0) : engine::Color::White();
    if (const CellManager* cells = SceneManagerOf(game ? game->cellManager : nullptr)) {
        // Both particle lists share the effect's index. The colour is set before the effect is
        // activated, so that its new particles do not start in the colour of an earlier bubble.
        for (const auto* systems : {&cells->bubblePopEffectParticle_0, &cells->bubblePopEffectParticle_1})
            if (at < systems->size())
                if (engine::ParticleEmitter* system = (*systems)[at].Get()) system->startColor = color;
    }
    engine::GameObject* effect = pools->bubblePopEffectPool[at].Get();
    effect->transform()->SetPosition(transform()->position());
    effect->transform()->localScale = scale;
    effect->SetActive(true);
}

void DropBubbleControl::SendCollectedCopy() {
    PoolManager* pools = poolManager.Get();
    const int index = pools ? PoolManager::FirstFreeIndex(pools->collectBubblePool) : -1;
    // With no free object, -1 becomes a huge unsigned value here; the test of `index` below comes
    // first and keeps it from being used for a lookup.
    const auto at = static_cast<std::size_t>(index);
    CollectBubbleControl* collect =
        index >= 0 && at < pools->collectBubbleControlPool.size() ? pools->collectBubbleControlPool[at].Get() : nullptr;
    // Each dropped bubble is booked once: here when nothing can fly, otherwise by the collected
    // copy at the end of its flight.
    if (!collect) {
        // No copy to fly: the bubble is collected all the same.
        if (GameManager* game = gameManager.Get()) CollectBubbleControl::Collected(*game);
        return;
    }
    engine::GameObject* flyer = pools->collectBubblePool[at].Get();
    // The position has to be set before activation, because CollectBubbleControl::OnEnable fixes
    // the flight direction from where the flyer stands at that moment. A later move would send it
    // past the collector.
    flyer->transform()->SetPosition(transform()->position());
    collect->TakeBubble(Bubble());
    flyer->SetActive(true);
}
