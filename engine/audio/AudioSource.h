#pragma once
// A sound source on an object. One-shots overlap freely; the source's own clip (the music) plays as one
// voice that can loop and be stopped. `volume` and `mute` are plain fields the game flips (the sound
// setting mutes the effect and the music sources together); a playing voice follows them every frame.
//
// Mute: a one-shot of a muted source is dropped (nothing reaches the device, nothing is recorded), while a
// voice keeps running at volume 0, so that switching the sound back on brings the music back where it is.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;  // plays `clip` each time the source becomes active

    // Plays `one` once at volume * volumeScale; a null clip plays nothing.
    void PlayOneShot(const AudioClipPtr& one, float volumeScale = 1);
    void Play();  // (re)starts `clip` as this source's voice
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float VoiceVolume() const { return mute ? 0.f : volume; }
    VoiceId voice = 0;
    float sentVolume = -1;
};

}  // namespace engine
