/*
 * Steps particle emitters through time and checks how many particles live, how they change and
 * when a play ends. Enabling the object starts the play and emits a burst at time 0 at once,
 * before any step, so an emitter has to be configured while its object is inactive. Particles are
 * shown by child objects with sprites, which the tests compare with the emitter's own list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class ParticleEmitterTest : public EngineTest {
protected:
    // A pop effect: one burst at its start, particles thrown out and falling.
    ParticleEmitter* MakePop(int count = 8) {
        GameObject* effect = GameObject::Create("PopEffect");
        effect->SetActive(false);
        auto* emitter = effect->AddComponent<ParticleEmitter>();
        emitter->duration = 0.1f;
        // A burst is its time in seconds and its number of particles.
        emitter->bursts = {{0, count}};
        emitter->startLifetime = 0.5f;
        emitter->startSpeedMin = 2;
        emitter->startSpeedMax = 4;
        emitter->gravity = {0, -10};
        emitter->colorOverLifeEnd = {1, 1, 1, 0};
        emitter->sizeOverLifeEnd = 0.5f;
        effect->SetActive(true);
        return emitter;
    }

    static int ShownParticles(const ParticleEmitter& emitter) {
        int shown = 0;
        // Counts active children only, since a child may remain, switched off, after its particle
        // has died.
        for (auto& child : emitter.gameObject()->children())
            if (child->activeSelf() && child->GetComponent<SpriteRenderer>()) ++shown;
        return shown;
    }
};

TEST_F(ParticleEmitterTest, ABurstLivesItsLifetimeThenThePlayEnds) {
    ParticleEmitter* pop = MakePop();
    EXPECT_TRUE(pop->isPlaying());
    EXPECT_EQ(pop->particleCount(), 8);
    Step();
    EXPECT_EQ(ShownParticles(*pop), 8);
    // Together with the step before, one frame less than the lifetime of 0.5 s: all eight still
    // live, and the next frame ends them together.
    Step(FramesFor(0.5) - 2);
    EXPECT_EQ(pop->particleCount(), 8);
    Step();
    EXPECT_EQ(pop->particleCount(), 0);
    EXPECT_EQ(ShownParticles(*pop), 0);
    EXPECT_FALSE(pop->isPlaying());
}

TEST_F(ParticleEmitterTest, GravityColourAndSizeChangeOverLife) {
    ParticleEmitter* pop = MakePop(1);
    // The burst has already been emitted with a random speed. It is cleared and one particle is
    // emitted by hand at speed 0, so gravity alone moves it.
    pop->startSpeedMin = pop->startSpeedMax = 0;
    pop->Clear();
    pop->startColor = {1, 0, 0, 1};
    pop->Emit(1);
    pop->startColor = Color::White();  // a new start colour is for the next particles
    Step(FramesFor(0.25));
    const auto& p = pop->liveParticles().front();
    // After 0.25 s gravity gives -10 * 0.25 = -2.5. That is half the lifetime, so alpha is halfway
    // from 1 to 0 and size halfway from 1 to 0.5.
    EXPECT_NEAR(p.velocity.y, -2.5f, 1e-3f);
    EXPECT_LT(p.position.y, 0);
    EXPECT_NEAR(pop->ColorOf(p).a, 0.5f, 1e-3f);
    EXPECT_EQ(pop->ColorOf(p).g, 0);
    EXPECT_NEAR(pop->SizeOf(p), 0.75f, 1e-3f);
    // The sprite must show the same values as the particle's data.
    const auto* shown = pop->gameObject()->GetChild(0)->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(shown->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(shown->transform()->localScale.x, 0.75f, 1e-3f);
}

TEST_F(ParticleEmitterTest, ASeededRunRepeats) {
    auto run = [this] {
        // Seeded before the emitter is made, because the burst draws its random values on
        // activation.
        Random::InitState(7);
        ParticleEmitter* pop = MakePop(5);
        Step(10);
        std::vector<float> xs;
        for (const auto& p : pop->liveParticles()) xs.push_back(p.position.x);
        GameObject::Destroy(pop->gameObject());
        Step();
        return xs;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleEmitterTest, ContinuousLoopingEmissionRespectsItsCap) {
    GameObject* sparkle = GameObject::Create("Sparkle");
    auto* emitter = sparkle->AddComponent<ParticleEmitter>();
    emitter->loop = true;
    emitter->duration = 0.5f;
    emitter->rateOverTime = 60;
    emitter->bursts = {{0.25f, 3}};
    // Long enough that no particle dies within the 1.5 s of the test, so the counts show emission
    // alone.
    emitter->startLifetime = 10;
    Step(FramesFor(0.5));
    // 60 a second for 0.5 s gives 30, plus the burst of 3.
    EXPECT_EQ(emitter->particleCount(), 30 + 3);
    Step(FramesFor(0.5));
    EXPECT_EQ(emitter->particleCount(), 66);  // the burst again in the second cycle
    // A third cycle would bring 66 to 99; the cap holds it at 70.
    emitter->maxParticles = 70;
    Step(FramesFor(0.5));
    EXPECT_EQ(emitter->particleCount(), 70);
    emitter->Stop();
    EXPECT_FALSE(emitter->isPlaying());
    Step(5);
    EXPECT_EQ(emitter->particleCount(), 70);  // a stop ends the emission, the particles live on
    // With true, the living particles are removed as well.
    emitter->Stop(true);
    EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(ParticleEmitterTest, UnscaledEmittersMoveAtTimeScaleZero) {
    ParticleEmitter* scaled = MakePop(1);
    ParticleEmitter* unscaled = MakePop(1);
    unscaled->useUnscaledTime = true;
    Time::SetTimeScale(0);
    // Twice the lifetime in real time: the unscaled particle is gone, while the scaled one has not
    // aged at all.
    Step(FramesFor(1));
    EXPECT_EQ(scaled->particleCount(), 1);
    EXPECT_EQ(unscaled->particleCount(), 0);
    Time::SetTimeScale(1);
}

TEST_F(ParticleEmitterTest, EnablingAgainRestartsTheBurst) {
    ParticleEmitter* pop = MakePop(4);
    Step(FramesFor(1));
    EXPECT_FALSE(pop->isPlaying());
    pop->gameObject()->SetActive(false);
    pop->gameObject()->SetActive(true);
    EXPECT_TRUE(pop->isPlaying());
    // The new burst is there as soon as the object is enabled, without a step.
    EXPECT_EQ(pop->particleCount(), 4);
}

}  // namespace
