#include "engine/platform/RecordingHapticsBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void RecordingHapticsBackend::Play(HapticPattern pattern) {
    record.push_back({pattern, Engine::HasCurrent() ? Time::frameCount() : 0});
}

RecordingHapticsBackend& RecordingHapticsBackend::Install() {
    auto backend = std::make_unique<RecordingHapticsBackend>();
    RecordingHapticsBackend& installed = *backend;
    // Engine::Current throws when no engine lives, before the backend is handed over.
    Engine::Current().SetService<HapticsBackend>(std::move(backend));
    return installed;
}

}  // namespace engine
