/*
 * Levels are built in memory, written as CSV text, read back and handed to LevelLoader; the tests
 * then look at the board cells, level fields, shooter and pool lists it filled. The file packs its
 * codes at the level's own width, while the board keeps 64 cells a row, so code k of an 11-column
 * level is cell (k / 11) * 64 + k % 11. Several tests load twice on one board, to see what a load
 * clears and what a refusal leaves alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "editor/LevelFileWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "foundation/CSVReader.h"
#include "game/LevelLoader.h"
#include "tests/game/BoardFixture.h"

namespace {

class LevelLoaderTest : public BoardTest {
protected:
    // The data passes through the writer's text and the reader, so a change to the file format in
    // either shows up here too. The 7 becomes the file name and label the tests expect.
    LevelSetResult Load(const LevelData& data, bool normal = true) {
        return LevelLoader::LevelSetFromRows(7, CSVReader::ReadText(LevelFileWriter::ToText(data)), normal, level, shooter, *pool);
    }
    LevelSetResult LoadText(const std::string& text) {
        return LevelLoader::LevelSetFromRows(7, CSVReader::ReadText(text), true, level, shooter, *pool);
    }
    // In a CellCode the second value is the kind listed in usedSpecialNum_0, the third the kind
    // listed in usedSpecialNum_1 and the fourth the colour; -1 stands for no such kind.
    static CellCode Plain(int color) { return CellCode{true, -1, -1, color, -1}; }
};

TEST_F(LevelLoaderTest, ElevenColumnLevelFillsItsColumnsAndHidesTheRest) {
    LevelData data = MakeLevel(11, 64);
    for (std::size_t k = 0; k < data.cells.size(); ++k) data.cells[k] = Plain(static_cast<int>(k % 6));
    // Code 25 is 2 * 11 + 3, so it belongs in cell 2 * 64 + 3 = 131. The pattern above gave it 25
    // % 6 = 1, so finding colour 4 there proves the mapping.
    data.cells[25] = CellCode{true, -1, -1, 4, -1};  // row 2, column 3
    LevelSetResult result = Load(data);
    ASSERT_TRUE(result.loaded) << result.error;
    EXPECT_EQ(level.fileName, "LevelData_7");
    EXPECT_EQ(level.levelLabel, "7");
    EXPECT_EQ(level.gridSizeX, 11);
    EXPECT_EQ(level.gridSizeY, 64);
    EXPECT_FALSE(level.isPixelLevel);
    EXPECT_EQ(result.activeRoofColliders, 12);
    // One entry for each code of the file, 11 * 64, and not for each cell of the wider board.
    EXPECT_EQ(level.cellData.size(), 704u);
    EXPECT_TRUE(Cell(131).BubbleOn);
    EXPECT_EQ(Cell(131).colorNumber[0], 4);
    EXPECT_TRUE(Cell(131).IsShown());
    for (int column : {11, 40, 63}) {
        EXPECT_FALSE(Cell(2 * 64 + column).BubbleOn);
        EXPECT_FALSE(Cell(2 * 64 + column).IsShown());
    }
}

TEST_F(LevelLoaderTest, GridSizeFromTheFile) {
    LevelData data = MakeLevel(11, 64, Plain(1));
    std::string text = LevelFileWriter::ToText(data);
    // Without GRID_X and GRID_Y the level is 11 x 64.
    std::string noSize = text;
    // Names and values are cut together, or the row would no longer match its header. The numbers
    // are the exact lengths of the cut texts, and rfind takes the last ",11,64", where the size
    // values stand.
    noSize.replace(noSize.find(",GRID_X,GRID_Y"), 14, "");
    noSize.replace(noSize.rfind(",11,64"), 6, "");
    ASSERT_TRUE(LoadText(noSize).loaded);
    EXPECT_EQ(level.gridSizeX, 11);
    EXPECT_EQ(level.gridSizeY, 64);

    // Fifteen columns make a pixel level where eleven do not. Cells 14 and 15 lie on either side
    // of its right edge in row 0.
    ASSERT_TRUE(Load(MakeLevel(15, 64, Plain(1))).loaded);
    EXPECT_TRUE(level.isPixelLevel);
    EXPECT_EQ(Cell(14).IsShown(), true);
    EXPECT_EQ(Cell(15).IsShown(), false);
}

TEST_F(LevelLoaderTest, KindsAreRecordedOnceInStoreOrderWithCountersAsFive) {
    LevelData data = MakeLevel(11, 64, Plain(1));
    data.cells[3] = CellCode{true, -1, 8, 1, -1};   // counter showing 4
    data.cells[5] = CellCode{true, 4, -1, 0, -1};   // cloud
    data.cells[9] = CellCode{true, -1, 7, 2, -1};   // counter showing 3
    data.cells[20] = CellCode{true, 0, 23, 0, -1};  // stone under a curtain
    data.cells[30] = CellCode{true, -1, 24, 3, -1}; // mask
    data.cells[31] = CellCode{true, 4, 25, 3, -1};  // morph on a cloud: the cloud list takes it
    ASSERT_TRUE(Load(data).loaded);
    // Kinds are listed as the cells are met: the cloud at code 5 gives 4, the stone at 20 gives 0,
    // and the second cloud at 31 adds nothing.
    EXPECT_EQ(level.usedSpecialNum_0, (std::vector<int>{4, 0}));
    // Codes 8 and 7 are both entered as 5, and only once.
    EXPECT_EQ(level.usedSpecialNum_1, (std::vector<int>{5, 23, 24, 25}));
    EXPECT_EQ(pool->counterCellControlPool, (std::vector<CellControl*>{&Cell(3), &Cell(9)}));
    // Codes 20, 30 and 31 of an 11-column level are the cells 73, 136 and 137.
    EXPECT_EQ(pool->cloudCellControlPool, (std::vector<CellControl*>{&Cell(5), &Cell(137)}));
    EXPECT_EQ(pool->curtainCellControlPool, (std::vector<CellControl*>{&Cell(73)}));
    EXPECT_EQ(pool->maskCellControlPool, (std::vector<CellControl*>{&Cell(136)}));
    EXPECT_TRUE(pool->morphCellControlPool.empty());
    EXPECT_EQ(Cell(73).specialCount, 0);  // the curtain starts closed
    EXPECT_EQ(Cell(136).specialCount, 0);
    // Its morph kind is listed above, but the cell is in the cloud list alone, so its count does
    // not start at 0 as the curtain's and the mask's do.
    EXPECT_EQ(Cell(137).specialCount, -1);
    EXPECT_EQ(Cell(5).colorNumber[0], -1);        // a cloud has no colour
    EXPECT_EQ(Cell(3).countBubbleLabel, "4");
    // A second load does not keep the first level's lists.
    ASSERT_TRUE(Load(MakeLevel(11, 64, Plain(1))).loaded);
    EXPECT_TRUE(pool->counterCellControlPool.empty());
    EXPECT_TRUE(level.usedSpecialNum_1.empty());
}

TEST_F(LevelLoaderTest, ShotsColoursStarsItemsAndRewards) {
    LevelData data = MakeLevel(11, 64, Plain(1));
    data.bubbleCount = 27;
    data.launchColors = {0, 1, 2, 5};
    data.starScore = {1000, 2000, 3000};
    data.starMax = 4000;
    data.item = "OXOXO";
    data.levelDifficulty = 2;
    data.rewardItem = {0, 0, 1, 0};
    ASSERT_TRUE(Load(data).loaded);
    EXPECT_EQ(shooter.leftBubbleCount, 27);
    EXPECT_EQ(shooter.maxBubbleCount, 27);
    EXPECT_EQ(shooter.leftBubbleCountLabel, "27");
    EXPECT_EQ(shooter.levelBubbleColorNum, (std::vector<int>{0, 1, 2, 5}));
    // The first two launch colours are the ones loaded to shoot.
    EXPECT_EQ(shooter.bubbleColorNum, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(level.starScore, (std::array<int, 3>{1000, 2000, 3000}));
    // Taken from starMax, not from the third star's 3000.
    EXPECT_EQ(level.maxScore, 4000);
    EXPECT_EQ(level.itemUseAble, (std::array<bool, 5>{true, false, true, false, true}));
    EXPECT_EQ(level.levelDifficulty, 2);
    EXPECT_TRUE(level.hardLevel);
    EXPECT_EQ(level.rewardItem, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_TRUE(level.rewardLevel);
    EXPECT_FALSE(level.canGetReward);

    // The same data again, reward item included, so only the game type can make the difference.
    ASSERT_TRUE(Load(data, false).loaded);
    EXPECT_FALSE(level.rewardLevel);  // only the Normal game type pays first-clear rewards
}

TEST_F(LevelLoaderTest, GrownRowsAreOpenBoardForTheNextLevel) {
    CellStore::AddRows(*pool, grid, CellStore::kAddRows);
    Cell(64 * 64 + 2).BubbleOn = true;  // a bubble that landed in a grown row during the last level
    LevelData data = MakeLevel(11, 10, Plain(1));  // a level of 10 rows
    ASSERT_TRUE(Load(data).loaded);
    // Row 9 is the last of the level's 10 rows, so rows 10 to 63 are hidden. The grown rows after
    // them are shown again, which means a row's visibility does not follow from the level's height
    // alone.
    EXPECT_TRUE(Cell(9 * 64 + 3).IsShown());
    EXPECT_FALSE(Cell(10 * 64 + 3).IsShown());  // beyond the level's rows, inside the first 64 rows: hidden
    EXPECT_FALSE(Cell(63 * 64 + 3).IsShown());
    for (int row : {64, 67}) {
        EXPECT_TRUE(Cell(row * 64 + 2).IsShown()) << row;
        EXPECT_FALSE(Cell(row * 64 + 2).BubbleOn) << row;
        // The level's width still holds in grown rows: column 11 is the first one outside it.
        EXPECT_FALSE(Cell(row * 64 + 11).IsShown()) << row;
    }
}

TEST_F(LevelLoaderTest, RefusedLevelLeavesTheBoardAsItWas) {
    LevelData data = MakeLevel(11, 64, Plain(2));
    // Colour 2 marks this board. The unplayable levels below hold colour 3 or no bubble, so a 2
    // still in cell 0 shows that the refusal came before any cell was written.
    ASSERT_TRUE(Load(data).loaded);
    LevelFields before = level;
    LevelSetResult result = LoadText("LEVEL,CELL\n1,O-1-12x\n");
    EXPECT_FALSE(result.loaded);
    EXPECT_NE(result.error.find("BUBBLE_COUNT"), std::string::npos) << result.error;
    EXPECT_EQ(level.fileName, before.fileName);
    EXPECT_TRUE(Cell(0).BubbleOn);
    EXPECT_EQ(Cell(0).colorNumber[0], 2);

    // Files that read but that the game cannot play: a board with no bubble, one with a code missing.
    LevelData shortBoard = MakeLevel(11, 64, Plain(3));
    shortBoard.cells.pop_back();
    for (const auto& [unplayable, reason] : {std::pair{MakeLevel(11, 64), "CELL holds no bubble"},
                                             std::pair{shortBoard, "CELL holds 703 codes, not the 704"}}) {
        result = Load(unplayable);
        EXPECT_FALSE(result.loaded);
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
        EXPECT_EQ(Cell(0).colorNumber[0], 2);
    }
}

TEST_F(LevelLoaderTest, MissingLevelFileIsRefused) {
    engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/no-data", PLIMBERRY_TEST_BINARY_DIR "/no-resources", ""});
    // Unlike the other tests, this one has the loader find and read the file itself, through the
    // paths set above.
    LevelSetResult result = LevelLoader::LevelSet(9999, true, level, shooter, *pool);
    EXPECT_FALSE(result.loaded);
    // Missing, not "no data row", and named.
    EXPECT_EQ(result.error, PLIMBERRY_TEST_BINARY_DIR "/no-resources/LevelData/LevelData_9999.csv: no such file");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "LevelData_9999.csv: no such file"), 1);
}

}  // namespace
