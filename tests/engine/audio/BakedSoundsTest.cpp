// Where a synthesised sound comes from: an artist's WAV of the clip's name, else the baked WAV (which keeps
// the samples exactly), else the synthesis (said once); a baked file that cannot be read is synthesised.
#include "engine/audio/BakedSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BakedAssets.h"
#include "engine/platform/Files.h"
#include "tests/engine/audio/WavFixture.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;

// Samples no 16-bit file could keep: the smallest steps, values next to the ends of the range.
std::vector<float> FineSamples() {
    std::vector<float> s{0.f, 1e-7f, -1e-7f, 1.f, -1.f, std::nextafter(1.f, 0.f), 0.123456789f};
    for (int i = 0; i < 500; ++i) s.push_back(std::sin(static_cast<float>(i) * 0.1f) * 0.7f);
    return s;
}

class BakedSoundsTest : public EngineTest {
protected:
    BakedSoundsTest() {
        engine::Application::SetPaths({folder / "data", folder.path(), folder.path()});
        // What the game makes is kept for the whole run by name: every test makes sounds of its own names.
        static int runs = 0;  // a repeated test paints afresh too
        name = std::string("sound") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
               std::to_string(++runs);
    }
    engine::MakeClip Maker() {
        return [this] {
            ++made;
            return AudioClip::FromSamples(name, FineSamples());
        };
    }
    std::string Path(const std::string& folderOf) const {
        engine::Files::CreateDirectories(folderOf);
        return engine::Files::JoinPath(folderOf, name + ".wav");
    }
    std::string BakedPath() const { return Path(engine::BakedAssetFoldersFor(engine::kSoundsAssetKind).baked); }
    std::string ArtistPath() const { return Path(engine::BakedAssetFoldersFor(engine::kSoundsAssetKind).artist); }

    enginetest::TempFolder folder;
    std::string name;
    int made = 0;
};

TEST_F(BakedSoundsTest, ASavedClipLoadsToTheSameSamplesAtItsRate) {
    const auto clip = AudioClip::FromSamples("fine", FineSamples(), 22050);
    ASSERT_TRUE(engine::SaveWav(*clip, folder / "fine.wav"));
    const AudioClipPtr loaded = AudioClip::Load(folder / "fine.wav");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "fine");
    EXPECT_EQ(loaded->frequency(), 22050);
    EXPECT_EQ(loaded->GetData(), clip->GetData());
}

TEST_F(BakedSoundsTest, WithoutBakedFilesTheClipIsMadeOnceAndTheLogSaysSoOnce) {
    const AudioClipPtr first = engine::LoadOrMakeClip(name, Maker());
    const AudioClipPtr again = engine::LoadOrMakeClip(name, Maker());
    engine::LoadOrMakeClip(name + "Other", [] { return AudioClip::FromSamples("other", {0.5f}); });
    EXPECT_EQ(first, again);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->GetData(), FineSamples());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "no baked files"), 1);
}

TEST_F(BakedSoundsTest, TheBakedClipIsLoadedInsteadOfMade) {
    ASSERT_TRUE(engine::SaveWav(*AudioClip::FromSamples(name, FineSamples()), BakedPath()));
    const AudioClipPtr clip = engine::LoadOrMakeClip(name, Maker());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->GetData(), FineSamples());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "no baked files"), 0);
}

TEST_F(BakedSoundsTest, AnUnreadableBakedClipIsMadeInstead) {
    std::ofstream(BakedPath()) << "RIFF and nothing more";
    const AudioClipPtr clip = engine::LoadOrMakeClip(name, Maker());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(clip->GetData(), FineSamples());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, name + ".wav"));
}

TEST_F(BakedSoundsTest, AnArtistsRecordingOfTheClipsNameIsPlayedAsItIs) {
    ASSERT_TRUE(engine::SaveWav(*AudioClip::FromSamples(name, FineSamples()), BakedPath()));
    audiotest::WriteWav16(ArtistPath(), 22050, 1, std::vector<int16_t>(300, 8192));
    const AudioClipPtr clip = engine::LoadOrMakeClip(name, Maker());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->frequency(), 22050);
    ASSERT_EQ(clip->samples(), 300);
    EXPECT_FLOAT_EQ(clip->GetData()[150], 0.25f);
}

}  // namespace
