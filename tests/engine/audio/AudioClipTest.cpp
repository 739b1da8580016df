/*
 * Checks that clips built from float samples, 16-bit samples or a WAV file all end up as floats
 * from -1 to 1 at the expected rate, and that a failed load gives null and a logged warning.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/audio/WavFixture.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

using engine::AudioClip;

class AudioClipTest : public EngineTest {};

TEST_F(AudioClipTest, GeneratedSamplesAreKeptInRangeAndTimed) {
    // With no rate passed the clip runs at 44100 Hz, so 22050 samples last 22050 / 44100 = 0.5
    // seconds.
    std::vector<float> samples(22050, 0.25f);
    samples[0] = 3.f;
    samples[1] = -2.f;
    // NaN compares false with both limits, so it needs its own case besides the clamping; it must
    // come out as silence.
    samples[2] = std::numeric_limits<float>::quiet_NaN();
    auto clip = AudioClip::FromSamples("tone", samples);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->GetData()[0], 1.f);
    EXPECT_EQ(clip->GetData()[1], -1.f);
    EXPECT_EQ(clip->GetData()[2], 0.f);
    EXPECT_EQ(clip->GetData()[3], 0.25f);
}

TEST_F(AudioClipTest, SixteenBitSamplesBecomeUnitRange) {
    const int16_t raw[] = {0, 16384, -32768, 32767};
    auto clip = AudioClip::FromSamples16("raw", raw, 22050);
    ASSERT_EQ(clip->samples(), 4);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_FLOAT_EQ(clip->GetData()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->GetData()[2], -1.f);
    // Full scale is 32768, so 32767 gives about 0.99997, just short of 1; hence the tolerance.
    EXPECT_NEAR(clip->GetData()[3], 1.f, 1e-4);
}

namespace {

// A 16-bit stereo WAV whose left channel holds `left` and right channel `right`, frame by frame.
void WriteStereoWav(const std::string& path, const std::vector<int16_t>& left, const std::vector<int16_t>& right) {
    std::vector<int16_t> frames;
    // The left channel sets the frame count, so `right` must hold at least as many samples.
    for (size_t i = 0; i < left.size(); ++i) {
        frames.push_back(left[i]);
        frames.push_back(right[i]);
    }
    audiotest::WriteWav16(path, 22050, 2, frames);
}

}  // namespace

TEST_F(AudioClipTest, LoadedStereoWavIsMixedDownToMonoAtItsRate) {
    enginetest::TempFolder folder;
    const std::string path = folder / "chime.wav";
    // 16384 is 0.5 and the right side is silent, so averaging gives 0.25, where a plain sum would
    // give 0.5.
    WriteStereoWav(path, std::vector<int16_t>(100, 16384), std::vector<int16_t>(100, 0));
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "chime");
    EXPECT_EQ(clip->frequency(), 22050);
    ASSERT_EQ(clip->samples(), 100);
    EXPECT_NEAR(clip->GetData()[50], 0.25f, 0.01f);
}

TEST_F(AudioClipTest, UnreadableFileGivesNoClipAndAWarning) {
    enginetest::TempFolder folder;
    const std::string path = folder / "broken.wav";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(path) << "not a sound";
    EXPECT_EQ(AudioClip::Load(path), nullptr);
    EXPECT_EQ(AudioClip::Load(folder / "missing.wav"), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "cannot read"), 2);
}
