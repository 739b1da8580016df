/*
 * Forwards each pattern to the backend that the current Engine holds as a service, registering a
 * silent one when none is found. Without an Engine, one shared silent object answers instead.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

// No motor to drive: every pattern is accepted and nothing is felt.
class SilentHapticsBackend final : public HapticsBackend {
public:
    void Play(HapticPattern) override {}
};

}  // namespace

HapticsBackend& Haptics::Backend() {
    if (!Engine::HasCurrent()) {
        static SilentHapticsBackend detached;
        return detached;
    }
    Engine& engine = Engine::Current();
    if (HapticsBackend* backend = engine.GetService<HapticsBackend>()) return *backend;
    engine.SetService<HapticsBackend>(std::make_unique<SilentHapticsBackend>());
    return *engine.GetService<HapticsBackend>();
}

void Haptics::Play(HapticPattern pattern) { Backend().Play(pattern); }

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    // A null pointer, or a call made without an Engine, is dropped and leaves any backend already
    // registered in place.
    if (Engine::HasCurrent() && backend) Engine::Current().SetService<HapticsBackend>(std::move(backend));
}

}  // namespace engine
