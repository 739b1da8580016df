// Atlases on disk: what is saved comes back exactly (pixels, straight alpha, the sprite table), and a sheet
// or table that cannot be trusted is refused as a whole rather than half-used.
#include "engine/render/AtlasFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/render/AtlasTestKit.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AtlasFileStatus;
using engine::LoadAtlasFiles;
using engine::SaveAtlasFiles;
using rendertest::SameAtlas;
using rendertest::SmallAtlas;

// Saves small atlases into a temporary folder with SaveAtlasFiles, reads them back by name with
// LoadAtlasFiles, and checks the status together with the atlas that comes out. The plain tests
// cover round trips, a name with no files and a save that is turned down. The parameterised suite
// builds on the same fixture: it saves a good pair, lets one Spoiled case damage it, and expects
// Unreadable, no atlas and a warning that names the atlas.
class AtlasFilesTest : public EngineTest {
protected:
    enginetest::TempFolder folder;
};

TEST_F(AtlasFilesTest, ASavedAtlasLoadsToTheSamePixelsAndTable) {
    const auto atlas = SmallAtlas("atlasSmall");
    ASSERT_TRUE(SaveAtlasFiles(*atlas, folder.path()));
    const engine::AtlasFileLoad loaded = LoadAtlasFiles(folder.path(), "atlasSmall");
    // An assertion that stops the test, because the lines below dereference loaded.atlas, which is
    // null when the load is refused.
    ASSERT_EQ(loaded.status, AtlasFileStatus::Loaded);
    EXPECT_TRUE(SameAtlas(*loaded.atlas, *atlas));
    // Each sprite keeps a texture of its own, as the painted one had.
    EXPECT_NE(loaded.atlas->sprites()[0]->texture(), loaded.atlas->sprites()[1]->texture());
}

TEST_F(AtlasFilesTest, APieceOfASharedTextureIsSavedAsItsRectangleOnly) {
    engine::PixelImage strip(4, 1);
    for (int x = 0; x < 4; ++x) strip.Set(x, 0, {static_cast<uint8_t>(60 * x), 0, 0, 255});
    auto texture = engine::Texture::Create(strip);
    engine::SpriteAtlas atlas("atlasStrip");
    // The strip's reds are 0, 60, 120 and 180. The rectangle starts at x 2 and is 2 wide, so the
    // loaded texture must hold just 120 and 180, now at x 0 and 1.
    atlas.Add("Right", engine::Sprite::Create(texture, {2, 0, 2, 1}, {0, 0}, 1));
    ASSERT_TRUE(SaveAtlasFiles(atlas, folder.path()));
    const auto loaded = LoadAtlasFiles(folder.path(), "atlasStrip");
    ASSERT_EQ(loaded.status, AtlasFileStatus::Loaded);
    const auto& pixels = loaded.atlas->GetSprite("Right")->texture()->pixels();
    ASSERT_EQ(pixels.width, 2);
    EXPECT_EQ(pixels.At(0, 0).r, 120);
    EXPECT_EQ(pixels.At(1, 0).r, 180);
}

TEST_F(AtlasFilesTest, NothingThereIsMissingWithoutAWarning) {
    const auto loaded = LoadAtlasFiles(folder.path(), "atlasNone");
    EXPECT_EQ(loaded.status, AtlasFileStatus::Missing);
    EXPECT_EQ(loaded.atlas, nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0);
}

TEST_F(AtlasFilesTest, ANameThatCannotStandInTheTableIsNotSaved) {
    engine::SpriteAtlas atlas("atlasBad");
    // Tabs part the fields of a sprite line, so this name would read back as two fields.
    atlas.Add("two\tfields", SmallAtlas("x")->sprites()[0]);
    EXPECT_FALSE(SaveAtlasFiles(atlas, folder.path()));
    // The refusal must come before a table is left on disk, where a later load would find it.
    EXPECT_FALSE(engine::Files::Exists(folder / "atlasBad.atlas"));
}

// Each case spoils a good pair of files.
struct Spoiled {
    // Also the suffix of the test's name, so it must be unique among the cases and hold no spaces
    // or punctuation.
    const char* name;
    std::function<void(const enginetest::TempFolder&)> spoil;
};

// The temporary stream closes at the end of the statement, so the text is on disk before the load
// that follows. Binary mode keeps PNG bytes and line ends as given.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }

// Call it only once the pair has been saved: the read result is dereferenced without a check.
std::string Table(const enginetest::TempFolder& folder) { return *engine::Files::ReadAllText(folder / "atlasSmall.atlas"); }

// The table with the first sprite line replaced by `line`.
void ReplaceFirstSprite(const enginetest::TempFolder& folder, const std::string& line) {
    std::string table = Table(folder);
    // The first line is skipped, as sprite lines begin on the second. The length replaced stops
    // short of the next line end, so the lines after it stay whole.
    const std::size_t start = table.find('\n') + 1;
    table.replace(start, table.find('\n', start) - start, line);
    Write(folder / "atlasSmall.atlas", table);
}

class AtlasFilesSpoiledTest : public AtlasFilesTest, public ::testing::WithParamInterface<Spoiled> {};

TEST_P(AtlasFilesSpoiledTest, IsRefusedWithAWarning) {
    ASSERT_TRUE(SaveAtlasFiles(*SmallAtlas("atlasSmall"), folder.path()));
    GetParam().spoil(folder);
    const auto loaded = LoadAtlasFiles(folder.path(), "atlasSmall");
    EXPECT_EQ(loaded.status, AtlasFileStatus::Unreadable);
    EXPECT_EQ(loaded.atlas, nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "atlasSmall"));
}

// A full sprite line has thirteen fields: name, x, y, width, height, two for the pivot, pixels per
// unit, four for the border, and the filter. FieldMissing stops after the height; the cases after
// it keep all thirteen and spoil one, such as an x of 4000. With just one file of the pair gone
// the status is Unreadable, not Missing as when both are absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasFilesSpoiledTest,
    ::testing::Values(
        Spoiled{"SheetMissing", [](const auto& f) { engine::Files::Delete(f / "atlasSmall.png"); }},
        Spoiled{"TableMissing", [](const auto& f) { engine::Files::Delete(f / "atlasSmall.atlas"); }},
        Spoiled{"SheetCutShort",
                [](const auto& f) {
                    const auto bytes = *engine::Files::ReadAllBytes(f / "atlasSmall.png");
                    Write(f / "atlasSmall.png", std::string(bytes.begin(), bytes.begin() + bytes.size() / 2));
                }},
        Spoiled{"SheetNotAPicture", [](const auto& f) { Write(f / "atlasSmall.png", "not a picture"); }},
        Spoiled{"TableEmpty", [](const auto& f) { Write(f / "atlasSmall.atlas", "# nothing\n"); }},
        Spoiled{"FieldMissing", [](const auto& f) { ReplaceFirstSprite(f, "Solid\t0\t0\t6\t4"); }},
        Spoiled{"NumberGarbled", [](const auto& f) { ReplaceFirstSprite(f, "Solid\t0\t0\tsix\t4\t0.5\t0.5\t100\t0\t0\t0\t0\tpoint"); }},
        Spoiled{"UnknownFilter", [](const auto& f) { ReplaceFirstSprite(f, "Solid\t0\t0\t6\t4\t0.5\t0.5\t100\t0\t0\t0\t0\tcubic"); }},
        Spoiled{"NoPixelsPerUnit", [](const auto& f) { ReplaceFirstSprite(f, "Solid\t0\t0\t6\t4\t0.5\t0.5\t0\t0\t0\t0\t0\tpoint"); }},
        Spoiled{"OutsideTheSheet",
                [](const auto& f) { ReplaceFirstSprite(f, "Solid\t4000\t0\t6\t4\t0.5\t0.5\t100\t0\t0\t0\t0\tpoint"); }}),
    [](const ::testing::TestParamInfo<Spoiled>& info) { return info.param.name; });

}  // namespace
