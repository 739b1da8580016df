/*
 * Checks the sound synthesis functions by measuring the samples they return. Pitch is judged by
 * counting sign changes over a span, loudness by the largest absolute sample in it. The generators
 * return new buffers, while envelopes, mixing and filters change a buffer in place, so the tests
 * measure after each such call.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine::synth;

namespace {

// Zero counts as positive, so a wave that only touches it from above adds nothing. A tone crosses
// twice a cycle: 441 Hz over one second gives 882.
int Crossings(const Samples& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return n;
}

float Peak(const Samples& s, size_t from, size_t to) {
    float p = 0;
    for (size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

}  // namespace

TEST(SynthTest, NotesAndLengths) {
    EXPECT_NEAR(NoteHz(69), 440.0, 1e-9);
    // Twelve semitones above note 69, so the frequency doubles.
    EXPECT_NEAR(NoteHz(81), 880.0, 1e-9);
    EXPECT_EQ(Silence(0.5).size(), 22050u);
    EXPECT_TRUE(Tone(Wave::Sine, -1, 440).empty());
}

TEST(SynthTest, ToneHasItsPitchAndSweepGlides) {
    const Samples steady = Tone(Wave::Sine, 1.0, 441);
    EXPECT_NEAR(Crossings(steady, 0, steady.size()), 882, 2);
    const Samples glide = Sweep(Wave::Square, 1.0, 200, 800);
    const size_t tenth = glide.size() / 10;
    const int early = Crossings(glide, 0, tenth);
    const int late = Crossings(glide, glide.size() - tenth, glide.size());
    // The glide moves by equal ratios: halfway through the first tenth it is at 200 * 4^0.05,
    // about 214 Hz, which makes 43 crossings in 0.1 s.
    EXPECT_NEAR(early, 2 * 200 * 0.1 * 1.07, 6);  // about 214 Hz on average over the first tenth
    EXPECT_NEAR(late, 2 * 800 * 0.1 * 0.93, 10);  // about 747 Hz over the last
}

TEST(SynthTest, NoiseIsRepeatableForItsSeed) {
    EXPECT_EQ(Sweep(Wave::Noise, 0.05, 0, 0, 1, 7), Sweep(Wave::Noise, 0.05, 0, 0, 1, 7));
    EXPECT_NE(Sweep(Wave::Noise, 0.05, 0, 0, 1, 7), Sweep(Wave::Noise, 0.05, 0, 0, 1, 8));
    const Samples rough = Sweep(Wave::Noise, 0.1, 1000, 1000, 1, 7);
    EXPECT_EQ(rough[0], rough[20]);  // held for 44 samples at 1 kHz
}

TEST(SynthTest, EnvelopesShapeTheLoudness) {
    // A square wave stays at full level, so its peak shows the envelope alone.
    Samples s = Tone(Wave::Square, 1.0, 100);
    Decay(s, 1.0);
    EXPECT_NEAR(Peak(s, 0, 100), 1.f, 0.01f);
    EXPECT_NEAR(Peak(s, s.size() - 100, s.size()), 0.001f, 0.0002f);  // -60 dB at the end

    Samples a = Tone(Wave::Square, 1.0, 100);
    Adsr(a, 0.1, 0.1, 0.5f, 0.2);
    // The attack takes 4410 samples, so by sample 400 the gain has reached only about 0.09.
    EXPECT_LT(Peak(a, 0, 400), 0.11f);
    // Attack and decay together end at sample 8820. The release starts 8820 samples before the
    // end, at 35280, so sample 22050 is still at the sustain level.
    EXPECT_NEAR(Peak(a, 8820, 9000), 0.5f, 0.01f);
    EXPECT_NEAR(Peak(a, 22050, 22100), 0.5f, 0.01f);
    EXPECT_LT(Peak(a, a.size() - 50, a.size()), 0.01f);
}

TEST(SynthTest, MixingGrowsAndNormalizeSetsThePeak) {
    Samples s = Tone(Wave::Sine, 0.1, 440, 0.2f);
    MixInto(s, Tone(Wave::Sine, 0.1, 440, 0.2f), 0.05);
    // The second tone starts at 0.05 s and lasts 0.1 s, so the buffer must grow to 0.15 s.
    EXPECT_EQ(s.size(), static_cast<size_t>(SampleCount(0.15)));
    Normalize(s, 0.8f);
    EXPECT_NEAR(Peak(s, 0, s.size()), 0.8f, 1e-5);
    Samples loud(10, 3.f);
    SoftClip(loud);
    EXPECT_LT(Peak(loud, 0, loud.size()), 1.f);
}

TEST(SynthTest, FiltersPassTheirBand) {
    Samples low = Tone(Wave::Sine, 0.5, 100), high = Tone(Wave::Sine, 0.5, 8000);
    LowPass(low, 1000);
    LowPass(high, 1000);
    // Only the second half is measured, to leave out the filter's settling at the start.
    EXPECT_GT(Peak(low, 11025, 22050), 0.9f);
    EXPECT_LT(Peak(high, 11025, 22050), 0.2f);
    Samples bass = Tone(Wave::Sine, 0.5, 50);
    HighPass(bass, 2000);
    EXPECT_LT(Peak(bass, 11025, 22050), 0.1f);
}
