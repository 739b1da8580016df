/*
 * Turns generated samples or a WAV file into shared, immutable clips of mono floats. Each route
 * ends in the constructor, which enforces the sample range and a positive rate, so the loaders
 * leave both to it. Load moves the sound from SDL's buffer to a work buffer, converts it there in
 * place and copies out the floats.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : clipName(std::move(name)), data(std::move(samples)), rate(frequency > 0 ? frequency : kDefaultFrequency) {
    for (float& s : data) {
        // NaN compares false with both bounds, so the clamp below would let it through.
        if (std::isnan(s)) s = 0.f;
        s = s < -1.f ? -1.f : (s > 1.f ? 1.f : s);
    }
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

AudioClipPtr AudioClip::FromSamples16(std::string name, std::span<const int16_t> samples, int frequency) {
    std::vector<float> data;
    data.reserve(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (int16_t s : samples) data.push_back(static_cast<float>(s) / 32768.f);
    return FromSamples(std::move(name), std::move(data), frequency);
}

AudioClipPtr AudioClip::Load(const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        Log::Warning("AudioClip: cannot read '" + path + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only the sample format and the channel count change.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, spec.freq) < 0) {
        Log::Warning("AudioClip: unsupported sample format in '" + path + "'");
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // In-place conversion needs room for its largest stage: 1000 bytes of 16-bit mono become 2000
    // bytes of floats, or 500 samples.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    SDL_memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("AudioClip: cannot convert '" + path + "'");
        return nullptr;
    }
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<size_t>(bytes) / sizeof(float));
    SDL_memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    std::string name = path;
    // The folders go first, so a dot in a folder's name cannot cut the clip's name;
    // "sfx.v1/pop.wav" becomes "pop".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    return FromSamples(std::move(name), std::move(samples), spec.freq);
}

}  // namespace engine
