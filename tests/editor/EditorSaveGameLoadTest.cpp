/*
 * Saves a level with the editor and starts it with the game's LevelLoader, both working on one
 * scratch folder. The form, the grid and the toggle strings go in through EditorManager and out
 * through the CSV file, and the checks are made on the game's level, shooter and board cells.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/EditorManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/CSVReader.h"
#include "game/LevelLoader.h"
#include "tests/game/BoardFixture.h"

namespace {

// Inside the editor the game reads the files the editor saves: a level drawn, saved and then played is
// the level the author drew.
class EditorSaveGameLoadTest : public BoardTest {
protected:
    // The folder is wiped first, since the level count below would include files of an earlier
    // run. The paths are set before the editor is created.
    EditorSaveGameLoadTest() {
        dataFolder = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/editor-tests/save-then-play";
        std::filesystem::remove_all(dataFolder);
        engine::Files::CreateDirectories(dataFolder + "/LevelData");
        engine::Application::SetPaths({dataFolder + "/data", dataFolder + "/Resources", dataFolder});
        CSVReader::isLevelEditor = true;
        CSVReader::levelFolder = "LevelData";
        editor = engine::GameObject::Create("EditorManager")->AddComponent<EditorManager>();
    }
    // The flag is static and outlives the test, so it is put back for the tests that follow in the
    // same process.
    ~EditorSaveGameLoadTest() override { CSVReader::isLevelEditor = false; }

    std::string dataFolder;
    EditorManager* editor = nullptr;
};

TEST_F(EditorSaveGameLoadTest, TheGamePlaysWhatTheEditorSaved) {
    // In order: level, shots, three star scores, the gauge's maximum, coins, stage number and
    // mission rate.
    editor->dataInputField = {"3", "31", "100", "200", "300", "400", "25", "1", "1"};
    editor->gridSizeX = 16;
    editor->gridSizeY = 64;
    editor->cellData.assign(16 * 64, CellCode{});
    editor->cellData[16 * 2 + 15] = CellCode{true, 2, -1, 3, 5};  // row 2, column 15
    editor->cellData[0] = CellCode{true, 1, 7, 4, -1};            // iron with a counter
    editor->sequenceBubbleNumber = {4, 2, 2};
    editor->itemData = "XOOXO";
    editor->rewardItemData = "x1000";
    editor->levelDifficultty = 3;
    ASSERT_TRUE(editor->DataSave()) << editor->status.text;
    EXPECT_EQ(editor->dataFolder, dataFolder);  // the editor saves into the shipped-data folder

    // The count is 1 although the only file is level 3.
    EXPECT_EQ(LevelLoader::LevelCount(), 1);
    LevelSetResult result = LevelLoader::LevelSet(3, true, level, shooter, *pool);
    ASSERT_TRUE(result.loaded) << result.error;
    EXPECT_EQ(level.gridSizeX, 16);
    EXPECT_TRUE(level.isPixelLevel);
    EXPECT_EQ(shooter.leftBubbleCount, 31);
    EXPECT_EQ(shooter.levelBubbleColorNum, (std::vector<int>{4, 2, 2}));
    EXPECT_EQ(level.itemUseAble, (std::array<bool, 5>{false, true, true, false, true}));
    EXPECT_EQ(level.rewardItem, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(level.rewardCoin, 25);
    EXPECT_EQ(level.levelDifficulty, 3);
    // The game's board is always 64 cells wide, so row 2, column 15 is cell 143 here but cell 47
    // in the editor's 16-column list.
    const CellControl& duet = Cell(2 * 64 + 15);
    EXPECT_TRUE(duet.BubbleOn);
    EXPECT_EQ(duet.colorNumber, (std::array<int, 2>{3, 5}));
    EXPECT_EQ(Cell(0).specialBubbleNumber, (std::array<int, 2>{1, 7}));
    // Overlay kind 7 is a counter of 3.
    EXPECT_EQ(Cell(0).countBubbleLabel, "3");
    // Column 16 of the top row is the first one past the level's 16 columns.
    EXPECT_FALSE(Cell(16).IsShown());
}

}  // namespace
