#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::PlayOneShot(const AudioClipPtr& one, float volumeScale) {
    if (!one || mute || !isActiveAndEnabled()) return;
    Audio::Backend().PlayOneShot(one, std::clamp(volume * volumeScale, 0.f, 1.f));
}

void AudioSource::Play() {
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    sentVolume = std::clamp(VoiceVolume(), 0.f, 1.f);
    voice = Audio::Backend().StartVoice(clip, sentVolume, loop);
}

void AudioSource::Stop() {
    if (voice == 0) return;
    // The backend may already be gone when the engine shuts down; the voice went with it.
    if (AudioBackend* backend = Audio::Existing()) backend->StopVoice(voice);
    voice = 0;
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = Audio::Existing();
    return voice != 0 && backend && backend->IsVoicePlaying(voice);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (voice == 0) return;
    float wanted = std::clamp(VoiceVolume(), 0.f, 1.f);
    if (wanted == sentVolume) return;
    sentVolume = wanted;
    if (AudioBackend* backend = Audio::Existing()) backend->SetVoiceVolume(voice, wanted);
}

// A source that is hidden or destroyed falls silent, as the player would expect of the music.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
