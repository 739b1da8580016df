/*
 * Simulates short-lived particles and shows them as child sprite objects. Each tick ages and moves
 * the living, removes the expired, emits what the elapsed time owes, then copies the result onto a
 * pool of renderers. Bursts and the steady rate both go through Emit, which holds the cap on
 * particles.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void ParticleEmitter::OnEnable() {
    JoinAnimPass();
    // Clearing comes before Play, whose opening bursts would otherwise be wiped. The pooled child
    // objects are kept for reuse.
    particles.clear();
    playing = emitting = false;
    if (playOnEnable) Play();
}

void ParticleEmitter::Play() {
    playing = emitting = true;
    cycleTime = 0;
    rateCarry = 0;
    // Bursts at the cycle's start leave at once, as a pop effect expects on the frame it appears.
    EmitDue(-1, 0);
}

void ParticleEmitter::Stop(bool clear) {
    // Without clear, the living particles still move and fade, because Simulate steps them whether
    // or not the emitter is playing.
    playing = emitting = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() { particles.clear(); }

void ParticleEmitter::Emit(int count) {
    // Particles over the cap are dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        // The spread is centred on the direction: 90 degrees with a spread of 30 gives angles from
        // 75 to 105.
        const float angle = (directionDegrees + Random::Range(-0.5f, 0.5f) * spreadDegrees) * Mathf::Deg2Rad;
        const float speed = Random::Range(startSpeedMin, startSpeedMax);
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = startLifetime;
        p.size = Random::Range(startSizeMin, startSizeMax);
        p.color = startColor;
        particles.push_back(p);
    }
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float life = particle.lifetime > 0 ? Mathf::Clamp01(particle.age / particle.lifetime) : 1.f;
    const Color over = Color::Lerp(colorOverLifeStart, colorOverLifeEnd, life);
    const Color start = particle.color;
    return {start.r * over.r, start.g * over.g, start.b * over.b, start.a * over.a};
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    const float life = particle.lifetime > 0 ? Mathf::Clamp01(particle.age / particle.lifetime) : 1.f;
    return particle.size * Mathf::Lerp(sizeOverLifeStart, sizeOverLifeEnd, life);
}

void ParticleEmitter::Tick(float scaledDelta, float unscaledDelta) {
    Simulate(useUnscaledTime ? unscaledDelta : scaledDelta);
    ShowParticles();
}

// The start is excluded and the end included, so adjoining slices never fire a burst twice.
// Passing -1 as the start lets bursts at time 0 through.
void ParticleEmitter::EmitDue(float from, float to) {
    for (const Burst& burst : bursts)
        if (burst.time > from && burst.time <= to) Emit(burst.count);
}

void ParticleEmitter::Simulate(float delta) {
    for (Particle& p : particles) {
        p.age += delta;
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
    }
    // Expired particles go before new ones are emitted, which frees room under the cap; the new
    // ones first age in the next step.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting && delta > 0) {
        // Whole cycles first, so a long frame of a looping emitter still fires every burst it passed.
        float left = delta;
        while (emitting && left > 0) {
            // A slice ends at the cycle's end at the latest. With a duration of 1, a cycle time of
            // 0.9 and a delta of 0.3, a looping emitter runs 0.1, restarts, then runs 0.2.
            const float span = std::fmin(left, std::fmax(duration, 0.f) - cycleTime);
            const float end = cycleTime + std::fmax(span, 0.f);
            EmitDue(cycleTime, end);
            rateCarry += rateOverTime * std::fmax(span, 0.f);
            // The fraction is carried over: 10 a second over 0.25 s owes 2.5, so 2 leave now and
            // 0.5 waits.
            const int owed = static_cast<int>(rateCarry);
            rateCarry -= static_cast<float>(owed);
            Emit(owed);
            cycleTime = end;
            left -= std::fmax(span, 0.f);
            if (cycleTime >= duration) {
                // A cycle of no length must end here even when looping, since it uses up no time
                // and the loop would never finish.
                if (!loop || duration <= 0) {
                    emitting = false;
                } else {
                    cycleTime = 0;
                    EmitDue(-1, 0);
                }
            }
        }
    }
    if (!emitting && particles.empty()) playing = false;
}

void ParticleEmitter::ShowParticles() {
    GameObject* self = gameObject();
    if (!self) return;
    // Renderers destroyed elsewhere must leave the pool first, as the loop below uses every entry
    // unchecked.
    std::erase_if(pool, [](const Ref<SpriteRenderer>& r) { return !r.IsValid(); });
    while (pool.size() < particles.size()) {
        GameObject* child = GameObject::Create("Particle", self);
        auto* renderer = child->AddComponent<SpriteRenderer>();
        pool.push_back(renderer);
    }
    // Particles match pool entries by index and shift down when earlier ones expire, so everything
    // is rewritten each frame. Surplus children are switched off, not destroyed.
    for (size_t i = 0; i < pool.size(); ++i) {
        SpriteRenderer* renderer = pool[i].Get();
        GameObject* child = renderer->gameObject();
        const bool alive = i < particles.size();
        if (child->activeSelf() != alive) child->SetActive(alive);
        if (!alive) continue;
        const Particle& p = particles[i];
        const float size = SizeOf(p);
        Transform* t = child->transform();
        t->localPosition = {p.position.x, p.position.y, 0};
        t->localScale = {size, size, 1};
        renderer->sprite = sprite;
        renderer->color = ColorOf(p);
        renderer->sortingOrder = sortingOrder;
    }
}

}  // namespace engine
