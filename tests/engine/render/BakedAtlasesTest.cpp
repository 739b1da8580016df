// Where a painted atlas comes from: the baked files when they are there and sound, the painting otherwise
// (said once), and an artist's picture of a sprite's name over either.
#include "engine/render/BakedAtlases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BakedAssets.h"
#include "engine/platform/Files.h"
#include "engine/render/AtlasFiles.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/render/AtlasTestKit.h"
#include "tests/support/TestEngine.h"

namespace {

using rendertest::SameAtlas;
using rendertest::SmallAtlas;

// Points the application's paths into a temporary folder, puts baked files or an artist's pictures
// there as a test needs them, then asks LoadOrPaintAtlas for the atlas. Which source was used
// shows in the count of paintings, in the pixels and table of the result, and in the log. Files
// must be in place before the load or prefetch that should find them, since an atlas once painted
// is kept under its name.
class BakedAtlasesTest : public EngineTest {
protected:
    BakedAtlasesTest() {
        // Members are built before this body runs, so folder can be used although it is declared
        // further down.
        engine::Application::SetPaths({folder / "data", folder.path(), folder.path()});
        // What the game paints is kept for the whole run by name: every test paints under names of its own.
        static int runs = 0;  // a repeated test paints afresh too
        // The counter is shared by all tests of the fixture and grows with each one built: if
        // BakedFilesAreLoadedInsteadOfPainting is the second to run, its atlas is
        // atlasBakedFilesAreLoadedInsteadOfPainting2.
        name = std::string("atlas") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
               std::to_string(++runs);
    }

    std::string BakedFolder() const {
        const std::string baked = engine::BakedAssetFoldersFor(engine::kSpritesAssetKind).baked;
        engine::Files::CreateDirectories(baked);
        return baked;
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void Bake() { ASSERT_TRUE(engine::SaveAtlasFiles(*SmallAtlas(name), BakedFolder())); }

    // The painting of the atlas, counted.
    engine::PaintAtlas Painter() {
        // The painter captures the fixture, so painters made by separate calls add to the same
        // count.
        return [this] {
            ++paintings;
            return SmallAtlas(name);
        };
    }
    std::string ArtistFile(const std::string& sprite) const {
        // A sprite's name may hold a slash: "Nested/Dot" gives Nested/Dot.png below the atlas's
        // folder, which is why the parent of the whole path is created.
        const std::string path = engine::Files::JoinPath(engine::Files::JoinPath(folder / "Sprites", name), sprite + ".png");
        engine::Files::CreateDirectories(engine::Files::ParentPath(path));
        return path;
    }
    // Counts the lines about any atlas, not just the one called name.
    static int SaidMadeAtStartUp() { return engine::Log::Count(engine::LogLevel::Info, "no baked files"); }

    enginetest::TempFolder folder;
    std::string name;
    int paintings = 0;
};

TEST_F(BakedAtlasesTest, WithoutBakedFilesTheAtlasIsPaintedOnceAndTheLogSaysSoOnce) {
    const auto first = engine::LoadOrPaintAtlas(name, Painter());
    // A second painter is handed over but must not run: the same pointer comes back and the count
    // stays at 1.
    const auto again = engine::LoadOrPaintAtlas(name, Painter());
    // A second atlas without baked files is painted too, yet the log must still hold a single line
    // about it all.
    const auto other = engine::LoadOrPaintAtlas(name + "Other", [] { return SmallAtlas("other"); });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(SameAtlas(*first, *SmallAtlas(name)));
    EXPECT_EQ(SaidMadeAtStartUp(), 1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, name + ".png"));
}

TEST_F(BakedAtlasesTest, BakedFilesAreLoadedInsteadOfPainting) {
    Bake();
    const auto atlas = engine::LoadOrPaintAtlas(name, Painter());
    EXPECT_EQ(paintings, 0);
    EXPECT_TRUE(SameAtlas(*atlas, *SmallAtlas(name)));
    EXPECT_EQ(SaidMadeAtStartUp(), 0);
}

TEST_F(BakedAtlasesTest, AtlasesReadAheadLoadAsTheyWouldHaveWithout) {
    Bake();
    const std::string unused = name + "Unused";
    ASSERT_TRUE(engine::SaveAtlasFiles(*SmallAtlas(unused), BakedFolder()));
    const std::string notBaked = name + "NotBaked";
    // One name of each sort: baked and then loaded, not baked, and baked but never loaded. The
    // views point into the strings above, which outlive the prefetch.
    const std::string_view names[] = {name, notBaked, unused};
    engine::PrefetchBakedAtlases(names);
    EXPECT_TRUE(SameAtlas(*engine::LoadOrPaintAtlas(name, Painter()), *SmallAtlas(name)));
    EXPECT_EQ(paintings, 0);
    // Having been looked for ahead in vain must not stop this atlas from being painted.
    const auto painted = engine::LoadOrPaintAtlas(notBaked, [&] { return SmallAtlas(notBaked); });
    EXPECT_TRUE(SameAtlas(*painted, *SmallAtlas(notBaked)));
    EXPECT_EQ(SaidMadeAtStartUp(), 1);
    // The atlas read ahead and never asked for goes with the engine.
}

TEST_F(BakedAtlasesTest, AnUnreadableBakedSheetIsPaintedInstead) {
    Bake();
    // Only the sheet is overwritten; the table beside it stays good, so the refusal comes from the
    // picture.
    std::ofstream(engine::Files::JoinPath(BakedFolder(), name + ".png"), std::ios::trunc) << "scribbled over";
    const auto atlas = engine::LoadOrPaintAtlas(name, Painter());
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(SameAtlas(*atlas, *SmallAtlas(name)));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, name + ".png"));
}

TEST_F(BakedAtlasesTest, AnArtistsPictureReplacesTheSpriteOfItsNameAtTheSameSize) {
    Bake();
    // Twice the painted picture's pixels: drawn as large as the painted one, twice as sharp.
    engine::PixelImage sharper(18, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 18; ++x) sharper.Set(x, y, {10, 220, 30, 255});
    ASSERT_TRUE(engine::SavePng(sharper, ArtistFile("Frame")));
    engine::PixelImage dot(1, 1);
    dot.Set(0, 0, {250, 0, 0, 255});
    ASSERT_TRUE(engine::SavePng(dot, ArtistFile("Nested/Dot")));

    const auto atlas = engine::LoadOrPaintAtlas(name, Painter());
    const auto baked = SmallAtlas(name);
    const auto frame = atlas->GetSprite("Frame");
    EXPECT_EQ(frame->texture()->pixels().rgba, sharper.rgba);
    EXPECT_EQ(frame->pivot().x, 0);
    EXPECT_EQ(frame->pivot().y, 1);
    // The painted Frame is 9 by 12 pixels at 64 per unit. At 18 by 24 the world size stays the
    // same only if pixels per unit doubles to 128: 18 / 128 equals 9 / 64. The border is measured
    // in pixels, so {3, 2, 3, 1} must double as well.
    EXPECT_EQ(frame->worldSize().x, baked->GetSprite("Frame")->worldSize().x);
    EXPECT_EQ(frame->worldSize().y, baked->GetSprite("Frame")->worldSize().y);
    EXPECT_EQ(frame->border(), (engine::SpriteBorder{6, 4, 6, 2}));
    EXPECT_EQ(atlas->GetSprite("Nested/Dot")->texture()->pixels().At(0, 0), (engine::Color32{250, 0, 0, 255}));
    // The rest is the baked atlas's, in its order.
    ASSERT_EQ(atlas->spriteCount(), baked->spriteCount());
    EXPECT_EQ(atlas->sprites()[0]->name, "Solid");
    EXPECT_EQ(atlas->GetSprite("Solid")->texture()->pixels().rgba, baked->GetSprite("Solid")->texture()->pixels().rgba);
}

TEST_F(BakedAtlasesTest, AnArtistsPictureOverAPaintedAtlasLeavesThePaintingAsItWas) {
    engine::PixelImage picture(6, 4);
    ASSERT_TRUE(engine::SavePng(picture, ArtistFile("Solid")));
    std::shared_ptr<engine::SpriteAtlas> painted;
    // Keeps hold of the very atlas the painter returned, so the test can look at it after the load
    // and see that the artist's picture was not written into it.
    const auto atlas = engine::LoadOrPaintAtlas(name, [&] { return painted = SmallAtlas(name); });
    EXPECT_EQ(atlas->GetSprite("Solid")->texture()->pixels().rgba, picture.rgba);
    EXPECT_EQ(painted->GetSprite("Solid")->texture()->pixels().rgba, SmallAtlas(name)->GetSprite("Solid")->texture()->pixels().rgba);
}

TEST_F(BakedAtlasesTest, AnUnreadableArtistsPictureLeavesTheGamesOwn) {
    Bake();
    std::ofstream(ArtistFile("Solid")) << "not a picture";
    const auto atlas = engine::LoadOrPaintAtlas(name, Painter());
    // One bad picture costs only its own replacement: the whole atlas, Solid included, must equal
    // the baked one.
    EXPECT_TRUE(SameAtlas(*atlas, *SmallAtlas(name)));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Solid.png"));
}

}  // namespace
