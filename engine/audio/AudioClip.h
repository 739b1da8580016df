#pragma once
// A sound as the game holds it: mono samples in -1..1 at a fixed rate, made from generated samples (the
// game's effects are synthesised at start-up) or loaded from a WAV file. Clips are immutable and shared.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // Samples outside -1..1 are clamped and NaN becomes silence, so a faulty generator cannot blow up the mix.
    static AudioClipPtr FromSamples(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);
    static AudioClipPtr FromSamples16(std::string name, std::span<const int16_t> samples, int frequency = kDefaultFrequency);
    // A WAV file, mixed down to mono at its own rate; nullptr (and a warning) when it cannot be read.
    static AudioClipPtr Load(const std::string& path);

    const std::string& name() const { return clipName; }
    int frequency() const { return rate; }
    int channels() const { return 1; }
    int samples() const { return static_cast<int>(data.size()); }
    float length() const { return rate > 0 ? static_cast<float>(data.size()) / static_cast<float>(rate) : 0.f; }
    const std::vector<float>& GetData() const { return data; }

    AudioClip(std::string name, std::vector<float> samples, int frequency);

private:
    std::string clipName;
    std::vector<float> data;
    int rate;
};

}  // namespace engine
