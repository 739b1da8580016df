/*
 * Checks the level file from both ends. The first tests hand a LevelData straight to
 * LevelFileWriter and read it back with LevelDataReader; the others go through the editor's
 * DataSave and LoadData and look at the status line, the input fields, the grid and the folder on
 * disk. A save test fills the form with FillFields, changes what it is about and then saves, so a
 * refusal can be put down to that change. Refused saves must also leave no level file behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/LevelFileWriter.h"
#include "engine/core/Log.h"
#include "foundation/CSVReader.h"
#include "game/LevelDataReader.h"
#include "tests/editor/EditorFixture.h"

namespace {

class EditorLevelFileTest : public EditorTest {};

TEST_F(EditorLevelFileTest, WriteThenReadIsExact) {
    LevelData level;
    level.level = 42;
    level.gridX = 13;
    level.gridY = 5;
    // The remainders mix the cell kinds, including cells that are off yet still carry a base or an
    // overlay. Cell 35, for example, is on (35 % 3 is 2), has base 2, overlay 5, first colour 5
    // and second colour 0. Only base 2 gets a second colour; the others keep -1.
    for (int i = 0; i < 13 * 5; ++i) {
        CellCode code;
        code.bubbleOn = i % 3 != 0;
        code.baseKind = i % 7 == 0 ? 2 : (i % 11 == 0 ? 4 : -1);
        code.overlayKind = i % 5 == 0 ? (i % 30) : -1;
        code.color0 = i % 6;
        code.color1 = code.baseKind == 2 ? (i + 1) % 6 : -1;
        level.cells.push_back(code);
    }
    level.bubbleCount = 33;
    // Colour 0 stands twice in a row, so the queue's order and its repeats both have to survive
    // the file.
    level.launchColors = {5, 4, 0, 0, 3};
    level.levelDifficulty = 3;
    level.starScore = {1200, 2500, 3100};
    level.starMax = 5000;
    level.rewardCoin = 150;
    level.rewardItem = {1, 0, 0, 1};
    level.item = "OXOXX";
    level.groupColor = 999;
    level.matchRate = "0.75";
    const std::string path = LevelPath(42);
    std::string error;
    ASSERT_TRUE(LevelFileWriter::Write(path, level, error)) << error;
    LevelData back;
    ASSERT_TRUE(LevelDataReader::ReadFile(path, back, error)) << error;
    EXPECT_EQ(back, level);
    // The file is the header row and one data row; no temporary file stays beside it.
    auto text = engine::Files::ReadAllText(path);
    // The text is dereferenced next, so a failed read has to end the test here.
    ASSERT_TRUE(text);
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 2);
    // The whole listing is compared, so one extra file of whatever name fails the test.
    EXPECT_EQ(engine::Files::ListFiles(dataFolder + "/LevelData"), std::vector<std::string>{"LevelData_42.csv"});
}

TEST_F(EditorLevelFileTest, WriterRefusesWhatTheGameCouldNotPlay) {
    LevelData level;
    // 65 columns is one more than the board's 64, while the 64 rows still fit.
    level.gridX = 65;
    level.gridY = 64;
    std::string error;
    EXPECT_FALSE(LevelFileWriter::Write(LevelPath(1), level, error));
    EXPECT_FALSE(engine::Files::Exists(LevelPath(1)));
}

// One wrong entry for the save form: `field` is the index in dataInputField that `value`
// overwrites, and `message` is the status line the save must answer with.
struct SaveCase {
    const char* what;
    int field;
    const char* value;
    const char* message;
};

TEST_F(EditorLevelFileTest, SaveChecksTheFieldsInOrder) {
    // The values sit right at the edges where the rule is a range: stage 1000 and -1 lie one step
    // outside 0 to 999, and 1.01 just above 1.00. A star score equal to its neighbour is refused
    // too, as the scores must rise strictly.
    const SaveCase cases[] = {
        {"an empty field", 4, "", "데이터를 모두 입력해주세요."},
        {"level 0", 0, "0", "Level 은 0보다 커야 합니다."},
        {"second star equal to the first", 3, "1000", "별점 점수를 정확히 입력해주세요."},
        {"third star equal to the gauge", 4, "4000", "별점 점수를 정확히 입력해주세요."},
        {"stage 1000", 7, "1000", "'STAGE No.' 는 0 ~ 999 입니다."},
        {"stage -1", 7, "-1", "'STAGE No.' 는 0 ~ 999 입니다."},
        {"mission rate 1.01", 8, "1.01", "'Mission Rate' 는 0 ~ 1.00 입니다."},
        {"star that is no number", 2, "lots", "숫자를 정확히 입력해주세요."},
        {"shots that are no number", 1, "-", "숫자를 정확히 입력해주세요."},
        {"coins below zero", 6, "-5", "숫자를 정확히 입력해주세요."},
        {"a level that is no number", 0, "x", "숫자를 정확히 입력해주세요."},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The form is refilled for each case; otherwise the wrong value of the case before would
        // still be there and could bring up its own message.
        FillFields();
        editor->dataInputField[c.field] = c.value;
        EXPECT_FALSE(editor->DataSave());
        EXPECT_EQ(editor->status.text, c.message);
        EXPECT_EQ(editor->status.color, EditorStatusColor::Red);
        EXPECT_FALSE(engine::Files::Exists(LevelPath(12)));
    }
}

TEST_F(EditorLevelFileTest, SaveWritesTheGridsRealSize) {
    FillFields();
    // Rate 1 and stage 0 are the ends of their ranges and must be accepted.
    editor->dataInputField[8] = "1";
    editor->dataInputField[7] = "0";
    editor->inputGridX = "30";  // typed, not yet applied to the grid
    editor->inputGridY = "30";
    // Set by hand so that the save can be seen to clear it.
    editor->levelEdit = true;
    ASSERT_TRUE(editor->DataSave());
    EXPECT_EQ(editor->status.text, "레벨12 저장 완료!");
    EXPECT_EQ(editor->status.color, EditorStatusColor::Green);
    EXPECT_EQ(editor->levelLabelColor, EditorStatusColor::Green);
    EXPECT_FALSE(editor->levelEdit);
    CsvRows rows = CSVReader::ReadFile(LevelPath(12));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("GRID_X").ToInt(), 11);
    EXPECT_EQ(rows[0].at("GRID_Y").ToInt(), 64);
    const std::string cells = rows[0].at("CELL").ToString();
    // 11 x 64 is 704 cells, and the codes are separated, not ended, by semicolons, hence 703.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), ';'), 703);
    // An empty cell reads as X for off, -1 for no base, -1 for no overlay, 0 for the first colour
    // and x for no second colour: seven characters and the separator.
    EXPECT_EQ(cells.substr(0, 8), "X-1-10x;");
    EXPECT_EQ(rows[0].at("BUBBLE_COLOR").ToString(), "x");  // an empty launch queue
}

TEST_F(EditorLevelFileTest, SaveRefusesAGridLargerThanTheBoard) {
    FillFields();
    editor->gridSizeX = 100;
    editor->gridSizeY = 100;
    // The cell list is resized together with the two sizes, so that the grid is consistent and
    // only its size is left to refuse.
    editor->cellData.assign(100 * 100, CellCode{});
    EXPECT_FALSE(editor->DataSave());
    EXPECT_EQ(editor->status.text, "레벨 크기는 최대 64 x 64 입니다.");
    EXPECT_FALSE(engine::Files::Exists(LevelPath(12)));
}

TEST_F(EditorLevelFileTest, FailedWriteLeavesTheRedLine) {
    // Something that is not a file stands where the level goes: the write cannot replace it.
    ASSERT_TRUE(engine::Files::CreateDirectories(LevelPath(12) + "/keep"));
    FillFields();
    EXPECT_FALSE(editor->DataSave());
    EXPECT_EQ(editor->status.text, "알 수 없는 오류로 저장 실패");
    EXPECT_EQ(editor->status.color, EditorStatusColor::Red);
    // The folder inside is still there, so the failed save removed nothing at the target.
    EXPECT_TRUE(engine::Files::IsDirectory(LevelPath(12) + "/keep"));
}

TEST_F(EditorLevelFileTest, LoadFillsFieldsTogglesQueueAndCells) {
    FillFields("5");
    editor->levelDifficultty = 2;
    editor->itemData = "OXOOX";
    editor->rewardItemData = "x0100";
    editor->sequenceBubbleNumber = {3, 1};
    // The members are on, base, overlay, first colour and second colour: here a two-colour bubble
    // of colours 1 and 4.
    editor->cellData[0] = CellCode{true, 2, -1, 1, 4};
    ASSERT_TRUE(editor->DataSave());

    FillFields("5");
    editor->level = 5;
    // Only the level number stays in the form, so the 25 and 0.5 expected below can come only from
    // the file.
    editor->dataInputField = {"5", "", "", "", "", "", "", "", ""};
    editor->LoadData();
    EXPECT_EQ(editor->status.text, "레벨 5 로드 성공!\n크기 : 11 x 64");
    EXPECT_EQ(editor->status.color, EditorStatusColor::Green);
    EXPECT_EQ(editor->dataInputField[1], "25");
    EXPECT_EQ(editor->dataInputField[8], "0.5");
    // Difficulty 2 turns on the toggle at index 2 and no other.
    EXPECT_EQ(editor->difficultyToggle, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(editor->itemToggle, (std::array<bool, 5>{true, false, true, true, false}));
    // The leading x of "x0100" is no toggle: the four digits after it map to the four rewards, so
    // the second one is on.
    EXPECT_EQ(editor->rewardItemToggle, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(editor->sequenceBubbleNumber, (std::vector<int>{3, 1}));
    EXPECT_EQ(editor->cellData[0], (CellCode{true, 2, -1, 1, 4}));
    EXPECT_EQ(editor->levelLabelColor, EditorStatusColor::White);
    EXPECT_FALSE(editor->isPopupOn);
}

// A level without a file is no error: the status is yellow, and the grid is cleared so that the
// cells of the level shown before are not taken for this one's.
TEST_F(EditorLevelFileTest, LoadOfAMissingLevelEmptiesTheGrid) {
    FillFields("8");
    editor->cellData[3] = CellCode{true, -1, -1, 2, -1};
    editor->level = 8;
    editor->LoadData();
    EXPECT_EQ(editor->status.text, "저장된 레벨 데이터가 없습니다.");
    EXPECT_EQ(editor->status.color, EditorStatusColor::Yellow);
    EXPECT_FALSE(editor->cellData[3].bubbleOn);
}

TEST_F(EditorLevelFileTest, LoadOfAWiderLevelRebuildsTheGridAndLoadsAgain) {
    LevelData level;
    level.level = 3;
    level.gridX = 64;
    level.gridY = 64;
    // Ten codes for 4096 cells: cell 9 gets the last of them and cell 10 onwards must come out
    // empty.
    level.cells.assign(10, CellCode{true, -1, -1, 5, -1});  // fewer codes than the grid
    level.starScore = {1, 2, 3};
    level.starMax = 4;
    std::string error;
    ASSERT_TRUE(LevelFileWriter::Write(LevelPath(3), level, error)) << error;
    FillFields("3");
    editor->level = 3;
    editor->LoadData();
    EXPECT_EQ(editor->gridSizeX, 64);
    EXPECT_EQ(editor->gridPresetToggle, 1);
    EXPECT_EQ(editor->inputGridX, "64");
    EXPECT_EQ(editor->status.text, "레벨 3 로드 성공!\n크기 : 64 x 64");
    // The size is asserted before cells 9 and 10 are indexed.
    ASSERT_EQ(editor->cellData.size(), 64u * 64u);
    EXPECT_TRUE(editor->cellData[9].bubbleOn);
    EXPECT_FALSE(editor->cellData[10].bubbleOn);
    EXPECT_TRUE(std::any_of(engine::Log::Entries().begin(), engine::Log::Entries().end(),
                            [](const engine::LogEntry& e) { return e.text.find("Need To Change : 64 x 64") != std::string::npos; }));
}

// Unlike a missing level, a file that exists but cannot be read leaves the drawn grid alone. The
// cell code here breaks off after three of its seven characters, and the header names just two
// columns.
TEST_F(EditorLevelFileTest, LoadOfAnUnreadableFileIsRefused) {
    ASSERT_TRUE(engine::Files::WriteAllText(LevelPath(4), "LEVEL,CELL\n4,O-1\n"));
    FillFields("4");
    editor->cellData[0] = CellCode{true, -1, -1, 2, -1};
    editor->level = 4;
    editor->LoadData();
    EXPECT_EQ(editor->status.color, EditorStatusColor::Red);
    EXPECT_TRUE(editor->cellData[0].bubbleOn);  // the grid as it was
    EXPECT_FALSE(editor->isPopupOn);
}

}  // namespace
