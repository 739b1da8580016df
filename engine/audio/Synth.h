#pragma once
// Small helpers to synthesise sound effects: oscillators with pitch sweeps, noise, envelopes, filters and
// mixing, all on mono float samples at 44.1 kHz. Deterministic: noise comes from its own seed, never from
// the engine's random generator (which the game reseeds and relies on).
#include <cstdint>
#include <vector>

namespace engine::synth {

inline constexpr int kRate = 44100;
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// The frequency of a note: MIDI number 69 is A4 (440 Hz), 60 is middle C.
double NoteHz(double midi);
int SampleCount(double seconds);
Samples Silence(double seconds);

// `seconds` of a wave gliding exponentially from `fromHz` to `toHz` at `amplitude`. For noise the frequency
// is how often a new random value is drawn (lower is rougher and darker; 0 or above the rate: white noise).
Samples Sweep(Wave wave, double seconds, double fromHz, double toHz, float amplitude = 1, uint32_t seed = 1);
// A steady wave.
inline Samples Tone(Wave wave, double seconds, double hz, float amplitude = 1) {
    return Sweep(wave, seconds, hz, hz, amplitude);
}

// A wave wobbling around `centreHz` by +-`depthHz`, `rateHz` times a second (a siren, a UFO's hum).
Samples Warble(Wave wave, double seconds, double centreHz, double depthHz, double rateHz, float amplitude = 1);

// Envelopes (in place). Attack and release are linear ramps; Decay falls exponentially to -60 dB after
// `seconds`; Adsr holds `sustain` between decay and release.
void AttackRelease(Samples& s, double attack, double release);
void Decay(Samples& s, double seconds);
void Adsr(Samples& s, double attack, double decay, float sustain, double release);
// Amplitude wobble of `depth` (0..1) at `hz`.
void Tremolo(Samples& s, double hz, float depth);

// One-pole filters (in place).
void LowPass(Samples& s, double cutoffHz);
void HighPass(Samples& s, double cutoffHz);

// Adds `add` times `gain` into `into` starting at `atSeconds`, growing `into` when needed.
void MixInto(Samples& into, const Samples& add, double atSeconds = 0, float gain = 1);
// Appends `tail` after `head`.
void Append(Samples& head, const Samples& tail);
// Scales so that the loudest sample is `peak`.
void Normalize(Samples& s, float peak = 0.8f);
// A gentle saturation that keeps a mix of many layers inside -1..1 without hard clipping.
void SoftClip(Samples& s);

}  // namespace engine::synth
