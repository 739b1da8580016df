// The window's sound: SDL_mixer on the default device. Clips are converted once to the device's format and
// kept as chunks for the life of the backend. One-shots take any free channel (a sound is skipped when all
// are busy, as a phone's mixer would drop it); voices use channels kept apart for them, so a burst of pops
// can never cut the music.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr int kVoiceChannels = 4;  // channels 0..3, reserved for voices
constexpr int kOneShotGroup = 1;   // the other channels

int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

class MixerAudioBackend final : public AudioBackend {
public:
    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: ") + SDL_GetError());
            return false;
        }
        subsystemUp = true;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            Log::Warning(std::string("Audio: ") + Mix_GetError());
            return false;
        }
        deviceOpen = true;
        Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
        Mix_AllocateChannels(kChannels);
        Mix_ReserveChannels(kVoiceChannels);
        Mix_GroupChannels(kVoiceChannels, kChannels - 1, kOneShotGroup);
        return true;
    }

    ~MixerAudioBackend() override {
        if (deviceOpen) {
            Mix_HaltChannel(-1);
            for (auto& [clip, entry] : chunks) Mix_FreeChunk(entry.chunk);
            Mix_CloseAudio();
        }
        if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayOneShot(const AudioClipPtr& clip, float volume) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return;
        // The volume goes on the idle channel before it starts: set after the start, the device could mix
        // the first buffer at the channel's previous volume, a loud click before a quiet sound.
        const int channel = Mix_GroupAvailable(kOneShotGroup);
        if (channel < 0) return;
        Mix_Volume(channel, MixVolume(volume));
        Mix_PlayChannel(channel, chunk, 0);
    }

    VoiceId StartVoice(const AudioClipPtr& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return 0;
        for (int channel = 0; channel < kVoiceChannels; ++channel) {
            if (Mix_Playing(channel)) continue;
            Mix_Volume(channel, MixVolume(volume));
            if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
            VoiceId id = nextVoice++;
            owner[channel] = id;
            return id;
        }
        return 0;
    }

    void SetVoiceVolume(VoiceId voice, float volume) override {
        if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
    }

    void StopVoice(VoiceId voice) override {
        if (int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            owner[channel] = 0;
        }
    }

    bool IsVoicePlaying(VoiceId voice) const override { return ChannelOf(voice) >= 0; }

private:
    struct Entry {
        AudioClipPtr clip;  // kept alive while its chunk may play
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    int ChannelOf(VoiceId voice) const {
        if (voice == 0) return -1;
        for (int channel = 0; channel < kVoiceChannels; ++channel)
            if (owner[channel] == voice && Mix_Playing(channel)) return channel;
        return -1;
    }

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip) {
        if (!clip || clip->samples() == 0) return nullptr;
        if (auto it = chunks.find(clip.get()); it != chunks.end()) return it->second.chunk;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->frequency(), deviceFormat, deviceChannels, deviceRate) < 0)
            return nullptr;
        const auto& data = clip->GetData();
        const int length = static_cast<int>(data.size() * sizeof(float));
        Entry entry;
        entry.clip = clip;
        entry.bytes.resize(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        SDL_memcpy(entry.bytes.data(), data.data(), static_cast<size_t>(length));
        int converted = length;
        if (cvt.needed) {
            cvt.buf = entry.bytes.data();
            cvt.len = length;
            if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
            converted = cvt.len_cvt;
        }
        entry.bytes.resize(static_cast<size_t>(converted));
        entry.chunk = Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size()));
        if (!entry.chunk) return nullptr;
        Mix_Chunk* chunk = entry.chunk;
        chunks.emplace(clip.get(), std::move(entry));
        return chunk;
    }

    bool subsystemUp = false;
    bool deviceOpen = false;
    int deviceRate = 44100;
    Uint16 deviceFormat = AUDIO_S16SYS;
    int deviceChannels = 2;
    std::unordered_map<const AudioClip*, Entry> chunks;
    VoiceId owner[kVoiceChannels] = {};
    VoiceId nextVoice = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeMixerAudioBackend() {
    auto backend = std::make_unique<MixerAudioBackend>();
    if (!backend->Open()) return nullptr;
    return backend;
}

}  // namespace engine
