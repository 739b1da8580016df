#pragma once
// Where sounds go. The backend is a service of the Engine: SDL_mixer in a window, a silent recording
// backend when the engine runs headless (or the audio driver is "dummy"), so tests can check what was
// played, at which volume and in which frame.
//
// Two kinds of playback: one-shots (fire and forget; they overlap freely and are never stopped) and voices
// (a clip held by a source, such as the music, which can loop, change volume and stop).
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;  // 0: no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `volume` is 0..1 (clamped by the caller).
    virtual void PlayOneShot(const AudioClipPtr& clip, float volume) = 0;
    virtual VoiceId StartVoice(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;
};

// The SDL_mixer backend (opens the audio device); nullptr when no device can be opened.
std::unique_ptr<AudioBackend> MakeMixerAudioBackend();

// The current Engine's backend. When none was set: the recording backend if the engine is headless or
// SDL_AUDIODRIVER is "dummy", else the mixer (or, when no device opens, the recording backend with a warning).
class Audio {
public:
    static AudioBackend& Backend();
    // The backend if one was set or made already; never makes one (for sources that stop their voice late).
    static AudioBackend* Existing();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
