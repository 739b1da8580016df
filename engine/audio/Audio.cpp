/*
 * Picks where sound goes the first time it is needed and keeps that choice as a service of the
 * engine, so callers need no set-up step. Existing() only looks the service up, while Backend()
 * also creates it; a backend given to SetBackend before the first sound therefore spares the
 * default from being made.
 */
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

bool DummyDriverAsked() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

std::unique_ptr<AudioBackend> MakeDefaultBackend(const Engine& engine) {
    // Tested before the mixer is tried, so a headless run does not open a device.
    if (engine.headless() || DummyDriverAsked()) return std::make_unique<RecordingAudioBackend>();
    if (auto mixer = MakeMixerAudioBackend()) return mixer;
    Log::Warning("Audio: no sound device could be opened; the game runs silent");
    return std::make_unique<RecordingAudioBackend>();
}

}  // namespace

AudioBackend& Audio::Backend() {
    if (!Engine::HasCurrent()) {
        // Code that runs with no engine (a tool) still has somewhere to send its sounds.
        static RecordingAudioBackend detached;
        return detached;
    }
    Engine& engine = Engine::Current();
    if (AudioBackend* backend = engine.GetService<AudioBackend>()) return *backend;
    // Ownership moves into the engine here, which is why the reference returned is looked up
    // again.
    engine.SetService<AudioBackend>(MakeDefaultBackend(engine));
    return *engine.GetService<AudioBackend>();
}

AudioBackend* Audio::Existing() { return Engine::HasCurrent() ? Engine::Current().GetService<AudioBackend>() : nullptr; }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (Engine::HasCurrent() && backend) Engine::Current().SetService<AudioBackend>(std::move(backend));
}

}  // namespace engine
