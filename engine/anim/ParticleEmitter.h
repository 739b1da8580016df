#pragma once
// A small particle emitter for the game's bursts and sparkles: particles leave the object's position in a
// spread of directions, fall with gravity, change colour and size over their life and fade out. Emission
// comes in bursts at given times of a cycle and/or continuously at a rate; a looping emitter repeats its
// cycle. Directions, speeds and sizes are drawn from the engine's random generator, so a seeded run repeats.
//
// Particles live in the object's own space and are drawn as sprites: the emitter keeps a pool of child
// objects named "Particle", each with a SpriteRenderer showing `sprite`.
#include <memory>
#include <vector>

#include "engine/anim/AnimTicked.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Sprite;
class SpriteRenderer;

class ParticleEmitter final : public AnimTicked {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };

    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;        // seconds of one emission cycle
    float rateOverTime = 0;    // particles a second while the cycle runs
    std::vector<Burst> bursts;
    int maxParticles = 100;    // particles beyond this are not emitted
    bool useUnscaledTime = false;

    float startLifetime = 1;   // seconds
    float startSpeedMin = 1, startSpeedMax = 1;  // units a second
    float startSizeMin = 1, startSizeMax = 1;    // scale of the sprite
    float directionDegrees = 90;  // the middle of the spread, counter-clockwise from +x
    float spreadDegrees = 360;    // the whole spread around that direction
    Vector2 gravity{0, 0};        // units a second squared
    Color startColor = Color::White();  // for the particles emitted from now on
    // Multiplied into the start colour and size, from a particle's birth (start) to its death (end).
    Color colorOverLifeStart = Color::White();
    Color colorOverLifeEnd = Color::White();
    float sizeOverLifeStart = 1;
    float sizeOverLifeEnd = 1;

    std::shared_ptr<Sprite> sprite;
    int sortingOrder = 0;

    // Starts a new cycle (the particles alive go on); Stop ends emission, and with `clear` the particles too.
    void Play();
    void Stop(bool clear = false);
    void Clear();
    // Emits at once, whether playing or not.
    void Emit(int count);

    // True from Play until Stop, or until a cycle that does not loop has ended and its last particle died.
    bool isPlaying() const { return playing; }
    bool isEmitting() const { return emitting; }
    int particleCount() const { return static_cast<int>(particles.size()); }

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color = Color::White();  // the start colour when it was emitted
    };
    const std::vector<Particle>& liveParticles() const { return particles; }
    // The colour and size a particle shows now.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void OnEnable() override;
    void Tick(float scaledDelta, float unscaledDelta) override;

private:
    void Simulate(float delta);
    void EmitDue(float from, float to);
    void ShowParticles();

    std::vector<Particle> particles;
    std::vector<Ref<SpriteRenderer>> pool;  // our own children, drawn one per live particle
    float cycleTime = 0;
    float rateCarry = 0;  // fractions of a particle owed by the rate
    bool playing = false;
    bool emitting = false;
};

}  // namespace engine
