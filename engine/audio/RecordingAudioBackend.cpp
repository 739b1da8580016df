/*
 * Keeps a log of what was started and a table of voices, and makes no sound. Starting a voice
 * writes to both; later volume changes and stops touch only the table, so a log entry keeps its
 * starting volume. Frames label the log, while real time decides when a voice has ended.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// With no engine the time stays 0, so a voice of non-zero length counts as playing until it is
// stopped.
double RealNow() { return Engine::HasCurrent() ? Engine::Current().clock().RealSeconds() : 0.0; }
int FrameNow() { return Engine::HasCurrent() ? Time::frameCount() : 0; }
}  // namespace

void RecordingAudioBackend::PlayOneShot(const AudioClipPtr& clip, float volume) {
    if (!clip) return;
    record.push_back({clip->name(), volume, FrameNow(), true, false, 0});
}

VoiceId RecordingAudioBackend::StartVoice(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    VoiceId id = nextVoice++;
    voices[id] = {clip->name(), volume, loop, RealNow(), static_cast<double>(clip->length())};
    record.push_back({clip->name(), volume, FrameNow(), false, loop, id});
    return id;
}

void RecordingAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
}

void RecordingAudioBackend::StopVoice(VoiceId voice) { voices.erase(voice); }

bool RecordingAudioBackend::IsVoicePlaying(VoiceId voice) const {
    auto it = voices.find(voice);
    if (it == voices.end()) return false;
    // A 0.5 s clip started at 2.0 s plays up to, but not at, 2.5 s. Its entry stays in the table
    // until StopVoice.
    return it->second.loop || RealNow() < it->second.startReal + it->second.length;
}

int RecordingAudioBackend::Count(std::string_view clipName) const {
    int n = 0;
    for (const auto& play : record) n += play.clip == clipName ? 1 : 0;
    return n;
}

float RecordingAudioBackend::VoiceVolume(VoiceId voice) const {
    // IsVoicePlaying has already found the entry, so at() cannot throw.
    return IsVoicePlaying(voice) ? voices.at(voice).volume : -1.f;
}

RecordingAudioBackend* RecordingAudioBackend::Current() { return dynamic_cast<RecordingAudioBackend*>(&Audio::Backend()); }

}  // namespace engine
