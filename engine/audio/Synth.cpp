/*
 * Builds sound effects as buffers of mono floats at kRate. Sweep and Warble generate a tone, the
 * envelopes and filters reshape a buffer in place, and MixInto and Append combine buffers. Mixing
 * adds without limiting, so a sum can leave -1..1 until Normalize or SoftClip brings it back.
 * Noise comes from a seed, so the same arguments give the same samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct NoiseSource {
    uint32_t state;
    // A zero state would stay zero through the shifts and xors, so seed 0 is swapped for a fixed
    // non-zero one.
    explicit NoiseSource(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1..1; a state of 2147483648 gives 0.
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

// Sine starts at 0, but triangle and saw start at -1 and square at 1, so those begin with a jump
// unless an attack fades them in. Noise has no shape by phase: Sweep makes it itself, and here it
// yields silence.
float Oscillate(Wave wave, double phase) {  // phase in 0..1
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Triangle: return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Wave::Square: return phase < 0.5 ? 1.f : -1.f;
    case Wave::Saw: return static_cast<float>(2 * phase - 1);
    case Wave::Noise: break;
    }
    return 0.f;
}

}  // namespace

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 Hz.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int SampleCount(double seconds) { return seconds > 0 ? static_cast<int>(std::lround(seconds * kRate)) : 0; }

Samples Silence(double seconds) { return Samples(static_cast<size_t>(SampleCount(seconds)), 0.f); }

Samples Sweep(Wave wave, double seconds, double fromHz, double toHz, float amplitude, uint32_t seed) {
    Samples out(static_cast<size_t>(SampleCount(seconds)));
    if (out.empty()) return out;
    const double n = static_cast<double>(out.size());
    const bool glide = fromHz > 0 && toHz > 0 && fromHz != toHz;
    // The glide is exponential, taking equal time per octave: from 200 to 800 Hz it passes 400 Hz
    // halfway. The logarithm needs both ends positive; otherwise the pitch stays at fromHz.
    const double ratio = glide ? std::log(toHz / fromHz) : 0;
    NoiseSource noise(seed);
    double phase = 0;
    float held = noise.Next();
    for (size_t i = 0; i < out.size(); ++i) {
        const double hz = glide ? fromHz * std::exp(ratio * static_cast<double>(i) / n) : fromHz;
        if (wave == Wave::Noise) {
            // For noise, hz is how often a new random value is drawn: at kRate / 10 each value is
            // held for about ten samples, which sounds duller. Outside the usable range every
            // sample gets a fresh value.
            if (hz <= 0 || hz >= kRate) {
                held = noise.Next();
            } else {
                phase += hz / kRate;
                if (phase >= 1) {
                    phase -= std::floor(phase);
                    held = noise.Next();
                }
            }
            out[i] = held * amplitude;
        } else {
            out[i] = Oscillate(wave, phase) * amplitude;
            // Phase is accumulated rather than computed from i * hz, so the wave stays continuous
            // while the pitch changes.
            phase += hz / kRate;
            phase -= std::floor(phase);
        }
    }
    return out;
}

Samples Warble(Wave wave, double seconds, double centreHz, double depthHz, double rateHz, float amplitude) {
    Samples out(static_cast<size_t>(SampleCount(seconds)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = Oscillate(wave, phase) * amplitude;
        // The pitch swings between centreHz - depthHz and centreHz + depthHz. Should it go
        // negative, floor still wraps the phase into 0..1.
        phase += (centreHz + depthHz * std::sin(kTwoPi * rateHz * t)) / kRate;
        phase -= std::floor(phase);
    }
    return out;
}

void AttackRelease(Samples& s, double attack, double release) {
    const size_t n = s.size();
    const size_t a = std::min(n, static_cast<size_t>(SampleCount(attack)));
    const size_t r = std::min(n, static_cast<size_t>(SampleCount(release)));
    // An attack of 4 samples gives gains 0, 0.25, 0.5, 0.75; the release mirrors this and ends on
    // 0. Where the two overlap in a short buffer, both gains apply.
    for (size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (size_t i = 0; i < r; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(r);
}

void Decay(Samples& s, double seconds) {
    if (seconds <= 0) return;
    // -60 dB is a factor of 1000, hence the logarithm: the gain is 0.001 at `seconds` and keeps
    // falling after it.
    const double k = std::log(1000.0) / (seconds * kRate);  // -60 dB after `seconds`
    for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(std::exp(-k * static_cast<double>(i)));
}

void Adsr(Samples& s, double attack, double decay, float sustain, double release) {
    const double n = static_cast<double>(s.size());
    const double a = SampleCount(attack), d = SampleCount(decay), r = SampleCount(release);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i);
        double level;
        // A stage of zero length never passes its test, so its division by zero is not reached.
        if (t < a) level = t / a;
        else if (t < a + d) level = 1.0 - (1.0 - sustain) * (t - a) / d;
        else level = sustain;
        // The release scales whatever level the other stages gave: with n = 100 and r = 20, sample
        // 90 keeps half of it.
        if (t > n - r) level *= (n - t) / r;
        s[i] *= static_cast<float>(level);
    }
}

void Tremolo(Samples& s, double hz, float depth) {
    for (size_t i = 0; i < s.size(); ++i) {
        // The wobble runs from 0 to 1, so the gain moves between 1 - depth and 1, starting midway.
        const double wobble = 0.5 + 0.5 * std::sin(kTwoPi * hz * static_cast<double>(i) / kRate);
        s[i] *= static_cast<float>(1.0 - depth * wobble);
    }
}

void LowPass(Samples& s, double cutoffHz) {
    const double rc = 1.0 / (kTwoPi * cutoffHz);
    const float alpha = static_cast<float>((1.0 / kRate) / (rc + 1.0 / kRate));
    float y = 0;
    for (float& x : s) {
        // Each output moves a fraction alpha of the way towards the input, so fast changes are
        // smoothed out; a lower cutoff means a smaller alpha.
        y += alpha * (x - y);
        x = y;
    }
}

void HighPass(Samples& s, double cutoffHz) {
    const double rc = 1.0 / (kTwoPi * cutoffHz);
    const float alpha = static_cast<float>(rc / (rc + 1.0 / kRate));
    float prevIn = 0, prevOut = 0;
    for (float& x : s) {
        // Only the change in input is fed in, so a constant offset fades away.
        const float out = alpha * (prevOut + x - prevIn);
        prevIn = x;
        prevOut = out;
        x = out;
    }
}

void MixInto(Samples& into, const Samples& add, double atSeconds, float gain) {
    const size_t start = static_cast<size_t>(SampleCount(atSeconds));
    // The buffer grows with silence when the addition runs past its end, and is never shortened.
    if (into.size() < start + add.size()) into.resize(start + add.size(), 0.f);
    for (size_t i = 0; i < add.size(); ++i) into[start + i] += add[i] * gain;
}

void Append(Samples& head, const Samples& tail) { head.insert(head.end(), tail.begin(), tail.end()); }

void Normalize(Samples& s, float peak) {
    float loudest = 0;
    for (float x : s) loudest = std::max(loudest, std::fabs(x));
    // A silent or empty buffer has no peak to scale by and is left as it is.
    if (loudest <= 0) return;
    const float k = peak / loudest;
    for (float& x : s) x *= k;
}

void SoftClip(Samples& s) {
    // Small samples pass almost unchanged while loud ones are squeezed below 1: 0.1 stays about
    // 0.1, and 2 becomes about 0.96.
    for (float& x : s) x = std::tanh(x);
}

}  // namespace engine::synth
