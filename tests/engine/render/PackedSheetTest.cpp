// A baked sheet cuts its pictures when they are first wanted: it keeps its decoded pixels while pictures are
// being cut, lets them go when idle and decodes its bytes again for the next picture (which comes out the
// same), and lets the bytes go once every picture is out. A loaded atlas makes no picture before it is wanted,
// and needs its files no more once it is loaded.
#include "engine/render/PackedSheet.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/AtlasFiles.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/render/AtlasTestKit.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PackedSheet;
using engine::PixelImage;

PixelImage Pattern(int w, int h) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20), 90, static_cast<uint8_t>(255 - x)});
    return image;
}

TEST(PackedSheetTest, KeepsItsPixelsWhileCutFromAndItsBytesUntilEveryPictureIsOut) {
    const PixelImage sheetPixels = Pattern(12, 8);
    const auto sheet = PackedSheet::Create("sheet.png", engine::EncodePng(sheetPixels), sheetPixels, 2);
    const auto now = PackedSheet::Clock::now();
    EXPECT_EQ(sheet->ReleaseIfIdle(now), 0u) << "a sheet just loaded is about to be cut from";
    EXPECT_EQ(sheet->ReleaseIfIdle(now + 2 * PackedSheet::kKeepDecoded), sheetPixels.rgba.size());
    EXPECT_FALSE(sheet->holdsPixels());
    EXPECT_TRUE(sheet->holdsBytes());

    const engine::RectInt first{2, 1, 4, 3}, second{6, 4, 6, 4};
    EXPECT_EQ(sheet->Cut(first).rgba, sheetPixels.Cut(first).rgba) << "decoded again, the picture is the same";
    EXPECT_TRUE(sheet->holdsPixels());
    EXPECT_EQ(sheet->Cut(second).rgba, sheetPixels.Cut(second).rgba);
    EXPECT_FALSE(sheet->holdsPixels()) << "every picture is out";
    EXPECT_FALSE(sheet->holdsBytes());
}

TEST(PackedSheetTest, APictureOutsideTheSheetIsEmptyWithAWarning) {
    engine::Log::ClearEntries();
    const PixelImage sheetPixels = Pattern(4, 4);
    const auto sheet = PackedSheet::Create("sheet.png", engine::EncodePng(sheetPixels), sheetPixels, 1);
    EXPECT_TRUE(sheet->Cut({2, 2, 4, 4}).empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "sheet.png"));
}

class PackedAtlasTest : public EngineTest {
protected:
    enginetest::TempFolder folder;
};

TEST_F(PackedAtlasTest, ALoadedAtlasCutsEachPictureWhenFirstWantedEvenWithItsFilesGone) {
    const auto painted = rendertest::SmallAtlas("atlasSmall");
    ASSERT_TRUE(engine::SaveAtlasFiles(*painted, folder.path()));
    const engine::AtlasFileLoad loaded = engine::LoadAtlasFiles(folder.path(), "atlasSmall");
    ASSERT_EQ(loaded.status, engine::AtlasFileStatus::Loaded);
    for (const auto& sprite : loaded.atlas->sprites()) EXPECT_FALSE(sprite->texture()->pixelsMade()) << sprite->name;

    // The build bakes its files again while the game runs, and the sheet has been idle.
    engine::Files::Delete(folder / "atlasSmall.png");
    engine::Files::Delete(folder / "atlasSmall.atlas");
    engine::ReleaseIdleSheets(PackedSheet::Clock::now() + 2 * PackedSheet::kKeepDecoded);
    EXPECT_TRUE(rendertest::SameAtlas(*loaded.atlas, *painted));
}

}  // namespace
