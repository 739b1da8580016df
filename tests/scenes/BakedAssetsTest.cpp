// The pictures and sounds the build bakes: each baked atlas is its painting to the pixel, with the same
// sprite table, and each baked sound its synthesis to the sample; a run without them (or with a spoiled
// one) paints as before; an artist's file of a picture's or a sound's name is what the game then shows or
// plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/BakedSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BakedAssets.h"
#include "engine/platform/Files.h"
#include "engine/render/AtlasFiles.h"
#include "engine/render/BakedAtlases.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "scenes/AssetBaking.h"
#include "scenes/BoardSprites.h"
#include "scenes/MainScreenPainting.h"
#include "scenes/PaintedAtlases.h"
#include "scenes/Sounds.h"
#include "tests/engine/audio/WavFixture.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/render/AtlasTestKit.h"
#include "tests/support/TestEngine.h"

namespace {

using rendertest::SameAtlas;

// The macro has to expand to a string literal, because it is joined to "/Resources" by
// adjacent-literal concatenation.
const std::string kBuildResources = PLIMBERRY_TEST_BINARY_DIR "/Resources";

// The recipe or sound name becomes the test's suffix unchanged. GoogleTest accepts only letters,
// digits and underscores there, and each name must be unique within its suite.
std::string RecipeName(const ::testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); }

// Runs while the suite is being instantiated, so a recipe added to the list gets its own test with
// no edit here. The views borrow the recipes' names rather than copying them.
std::vector<std::string_view> AtlasNames() {
    std::vector<std::string_view> names;
    for (const auto& recipe : scenes::PaintedAtlasRecipes()) names.push_back(recipe.name);
    return names;
}

// Returns a reference into the recipe list, not a copy, so the list has to outlive the call. An
// unknown name throws, which fails the test that asked instead of handing back a wrong recipe.
const scenes::PaintedAtlasRecipe& Recipe(std::string_view name) {
    for (const auto& recipe : scenes::PaintedAtlasRecipes())
        if (recipe.name == name) return recipe;
    throw std::logic_error("no recipe");
}

class BakedAtlasTest : public EngineTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(BakedAtlasTest, TheBuildsAtlasIsItsPaintingToThePixel) {
    const auto baked = engine::LoadAtlasFiles(engine::BakedAssetFoldersFor(engine::kSpritesAssetKind, kBuildResources).baked,
                                              GetParam());
    // Fatal on purpose: the comparison below dereferences the loaded atlas, which is only worth
    // doing once the status is Loaded.
    ASSERT_EQ(baked.status, engine::AtlasFileStatus::Loaded) << "the build has not baked " << GetParam();
    const scenes::PaintedAtlasRecipe& recipe = Recipe(GetParam());
    // The expected atlas is painted afresh under the recipe's own name, so a change to the
    // painting code without a new bake shows up here as a difference.
    EXPECT_TRUE(SameAtlas(*baked.atlas, *scenes::MakePaintedAtlas(recipe.name, recipe.paint())));
}

INSTANTIATE_TEST_SUITE_P(EveryAtlas, BakedAtlasTest, ::testing::ValuesIn(AtlasNames()), RecipeName);

class BakedSoundTest : public EngineTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(BakedSoundTest, TheBuildsSoundIsItsSynthesisToTheSample) {
    const std::string path = engine::Files::JoinPath(
        engine::BakedAssetFoldersFor(engine::kSoundsAssetKind, kBuildResources).baked, std::string(GetParam()) + ".wav");
    const engine::AudioClipPtr baked = engine::AudioClip::Load(path);
    // A null clip has to end the test here, since every check below reads through the pointer.
    ASSERT_NE(baked, nullptr) << "the build has not baked " << GetParam();
    const engine::AudioClipPtr synthesised = SynthesiseSound(GetParam());
    EXPECT_EQ(baked->name(), synthesised->name());
    EXPECT_EQ(baked->frequency(), synthesised->frequency());
    // The samples are compared exactly, with no tolerance, so synthesis must yield values that
    // survive being written to a WAV file and read back.
    EXPECT_EQ(baked->GetData(), synthesised->GetData());
}

INSTANTIATE_TEST_SUITE_P(EverySound, BakedSoundTest, ::testing::ValuesIn(SoundNames()), RecipeName);

class BakedAssetsTest : public EngineTest {
protected:
    // Call this before registering sprites or creating the sounds, as each test does. Both
    // resource paths get the same folder, while the data path stays inside the test's own
    // temporary folder.
    void UseResources(const std::string& folder) { engine::Application::SetPaths({data / "data", folder, folder}); }
    // Counts by the wording of the log message. If that wording changes, the tests expecting 0
    // would still pass, and only the one expecting 1 would notice.
    static int SaidMadeAtStartUp(std::string_view kind) {
        return engine::Log::Count(engine::LogLevel::Info, std::string(kind) + ": no baked files");
    }
    // Fills a fresh manager's clips from whichever resources are current at the time of the call.
    AudioManager* Sounds() {
        auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        PaintSounds(*audio);
        return audio;
    }

    enginetest::TempFolder data;
};

TEST_F(BakedAssetsTest, TheBuildsResourcesGiveEveryPictureAndSoundWithoutMakingAny) {
    UseResources(kBuildResources);
    scenes::RegisterBoardSprites();
    scenes::RegisterMainSprites();
    const AudioManager* audio = Sounds();
    EXPECT_NE(audio->fanfareSound, nullptr);
    EXPECT_EQ(SaidMadeAtStartUp(engine::kSpritesAssetKind), 0);
    EXPECT_EQ(SaidMadeAtStartUp(engine::kSoundsAssetKind), 0);
}

TEST_F(BakedAssetsTest, ResourcesWithoutBakedFilesArePaintedAndTheLogSaysSoOnceAKind) {
    UseResources(PLIMBERRY_SOURCE_DIR "/Resources");
    scenes::RegisterBoardSprites();
    scenes::RegisterMainSprites();  // four atlases more
    const AudioManager* audio = Sounds();
    EXPECT_TRUE(SameAtlas(*engine::AtlasRegistry::Current().FindAtlas(scenes::kEffectAtlas),
                          *scenes::MakePaintedAtlas(scenes::kEffectAtlas, scenes::PaintEffectAtlasSprites())));
    EXPECT_EQ(audio->popSound->GetData(), SynthesiseSound("popSound")->GetData());
    // Both registration calls above met missing files, yet they share one line: the message is
    // counted per kind, not per atlas or per call.
    EXPECT_EQ(SaidMadeAtStartUp(engine::kSpritesAssetKind), 1);
    EXPECT_EQ(SaidMadeAtStartUp(engine::kSoundsAssetKind), 1);
}

TEST_F(BakedAssetsTest, ASpoiledBakedAtlasIsPaintedInstead) {
    enginetest::TempFolder resources;
    const auto painted = scenes::MakePaintedAtlas(scenes::kEffectAtlas, scenes::PaintEffectAtlasSprites());
    const std::string baked = engine::BakedAssetFoldersFor(engine::kSpritesAssetKind, resources.path()).baked;
    ASSERT_TRUE(engine::Files::CreateDirectories(baked));
    // A complete, valid atlas is saved first, so the cut made below is the only thing wrong with
    // it.
    ASSERT_TRUE(engine::SaveAtlasFiles(*painted, baked));
    const std::string sheet = engine::Files::JoinPath(baked, std::string(scenes::kEffectAtlas) + ".png");
    const auto bytes = *engine::Files::ReadAllBytes(sheet);
    // The first 100 bytes still hold the PNG signature (8 bytes) and header chunk (25 bytes), so
    // the file looks like a PNG but ends too early. The sheet must be at least 100 bytes long for
    // this range to be valid.
    ASSERT_TRUE(engine::Files::WriteAllBytes(sheet, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100)));
    UseResources(resources.path());
    scenes::RegisterBoardSprites();
    EXPECT_TRUE(SameAtlas(*engine::AtlasRegistry::Current().FindAtlas(scenes::kEffectAtlas), *painted));
    // The fallback is not silent: the warning has to name the very file that could not be used.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, sheet));
}

TEST_F(BakedAssetsTest, AnArtistsFilesOfAPicturesAndASoundsNameAreShownAndPlayed) {
    enginetest::TempFolder resources;
    const std::string red(GlobalDefine::atlasBubble_Default[0]);
    // A single picture is replaced through Sprites/, then the atlas name as a folder, then the
    // sprite name as the file.
    const std::string picture = resources / ("Sprites/" + std::string(scenes::kBubbleAtlas) + "/" + red + ".png");
    ASSERT_TRUE(engine::Files::CreateDirectories(engine::Files::ParentPath(picture)));
    engine::PixelImage drawn(160, 160);  // twice the painted bubble's pixels
    // The left half is opaque and the right half has alpha 128, so the pixel comparison below also
    // proves that partial transparency comes through unchanged.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) drawn.Set(x, y, {255, 40, 90, static_cast<uint8_t>(x < 80 ? 255 : 128)});
    ASSERT_TRUE(engine::SavePng(drawn, picture));
    ASSERT_TRUE(engine::Files::CreateDirectories(resources / "Sounds"));
    // 2205 mono samples at 22050 Hz last 2205 / 22050 = 0.1 s, and -16384 / 32768 gives -0.5 for
    // each sample. The length and sample checks below rest on these numbers.
    audiotest::WriteWav16(resources / "Sounds/popSound.wav", 22050, 1, std::vector<int16_t>(2205, -16384));
    UseResources(resources.path());

    scenes::RegisterBoardSprites();
    const AudioManager* audio = Sounds();
    const auto& registry = engine::AtlasRegistry::Current();
    const auto painted = scenes::MakePaintedAtlas(scenes::kBubbleAtlas, scenes::PaintBubbleAtlasSprites());
    const auto shown = registry.FindSprite(red);
    EXPECT_EQ(shown->texture()->pixels().rgba, drawn.rgba);
    // The size in the world stays that of the painted sprite although the file has more pixels, so
    // a sharper picture does not make the bubble larger on the board.
    EXPECT_EQ(shown->worldSize().x, painted->GetSprite(red)->worldSize().x);
    EXPECT_EQ(shown->worldSize().y, painted->GetSprite(red)->worldSize().y);
    // Its neighbours are still the game's own.
    const std::string duet(GlobalDefine::atlasBubble_Duet[0]);
    EXPECT_EQ(registry.FindSprite(duet)->texture()->pixels().rgba, painted->GetSprite(duet)->texture()->pixels().rgba);
    EXPECT_EQ(audio->popSound->frequency(), 22050);
    EXPECT_FLOAT_EQ(audio->popSound->length(), 0.1f);
    EXPECT_FLOAT_EQ(audio->popSound->GetData()[1000], -0.5f);
    // A sound with no file of its own still matches its synthesis, so one replacement leaves the
    // others alone.
    EXPECT_EQ(audio->bubbleSound->GetData(), SynthesiseSound("bubbleSound")->GetData());
}

TEST_F(BakedAssetsTest, NothingIsBakedThroughALinkedFolder) {
    enginetest::TempFolder sourceTree;
    const std::string link = data / "Resources";
    // The link stands where a build's Resources folder would be and leads to another folder, so
    // anything written through it would land in that folder.
    std::filesystem::create_directory_symlink(sourceTree.path(), link);
    EXPECT_FALSE(scenes::BakeAssets(link));
    // The false result alone would not show that nothing was written before the refusal, so the
    // link's target is checked as well.
    EXPECT_TRUE(std::filesystem::is_empty(sourceTree.path()));
    // A folder that does not exist is refused too.
    EXPECT_FALSE(scenes::BakeAssets(data / "missing"));
}

}  // namespace
