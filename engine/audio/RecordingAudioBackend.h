#pragma once
// The silent backend of headless runs and tests: accepts every clip, plays nothing, and records each
// playback with the clip's name, the volume it would have had and the frame it started in.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioPlay {
    std::string clip;     // the clip's name
    float volume = 1;     // 0..1, as the device would have played it
    int frame = 0;        // Time::frameCount() when it started
    bool oneShot = true;  // false: a voice (a source's own clip)
    bool loop = false;
    VoiceId voice = 0;
};

class RecordingAudioBackend final : public AudioBackend {
public:
    void PlayOneShot(const AudioClipPtr& clip, float volume) override;
    VoiceId StartVoice(const AudioClipPtr& clip, float volume, bool loop) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void StopVoice(VoiceId voice) override;
    // A looping voice plays until stopped; another until its clip's length of real time has passed.
    bool IsVoicePlaying(VoiceId voice) const override;

    const std::vector<AudioPlay>& plays() const { return record; }
    int Count(std::string_view clipName) const;
    // The current volume of a voice that still plays (-1 when it does not).
    float VoiceVolume(VoiceId voice) const;
    void Clear() { record.clear(); }

    // The recording backend of the current Engine, nullptr when the engine has another backend.
    static RecordingAudioBackend* Current();

private:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        double startReal;
        double length;
    };
    std::vector<AudioPlay> record;
    std::map<VoiceId, Voice> voices;
    VoiceId nextVoice = 1;
};

}  // namespace engine
