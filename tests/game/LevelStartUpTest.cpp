/*
 * Checks the LevelLoader steps that need no board: drawing the test group, choosing the level
 * folder and applying the switches for open levels and item stocks. They take their switches as
 * arguments and keep their results in UserData, so each case first stores its own starting values.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/CSVReader.h"
#include "foundation/UserData.h"
#include "game/LevelLoader.h"
#include "tests/support/TestEngine.h"

namespace {

class LevelStartUpTest : public EngineTest {
protected:
    // The editor flag is static and would carry over into later tests. The destructor lowers it
    // even when a check has ended the test early.
    ~LevelStartUpTest() override { CSVReader::isLevelEditor = false; }
};

struct GroupCase {
    const char* stored;
    LevelLoader::TestGroupDraw draw;
    const char* expected;
};

TEST_F(LevelStartUpTest, TheTestGroupIsDrawnOnceAndKept) {
    // A draw range of 0 always draws 0, so each share decides the group on its own.
    const GroupCase cases[] = {
        {"", {false, 99, 33, 33}, "A"},
        {"", {true, 0, 33, 33}, "A"},
        {"", {true, 0, 0, 33}, "B"},
        {"", {true, 0, 0, 0}, "C"},
        {"B", {false, 99, 33, 33}, "B"},  // a group once drawn stays, switches or not
        {"C", {true, 0, 33, 33}, "C"},
    };
    // The drawn 0 is held against the shares in turn: 0 < 33 gives A, a first share of 0 passes it
    // on to B, and two shares of 0 leave C.
    for (const GroupCase& c : cases) {
        UserData::SaveData("AB_TEST_GROUP", c.stored);
        EXPECT_EQ(LevelLoader::ABTestInit(c.draw), c.expected) << "stored \"" << c.stored << "\"";
        EXPECT_EQ(UserData::LoadData("AB_TEST_GROUP", ""), c.expected);
    }
}

TEST_F(LevelStartUpTest, TheLevelFolderFollowsTheGroupOnlyWhenGroupsAreOn) {
    EXPECT_EQ(LevelLoader::LevelFolderFor("B", true), "LevelData/B");
    EXPECT_EQ(LevelLoader::LevelFolderFor("B", false), "LevelData");
    CSVReader::isLevelEditor = true;
    EXPECT_EQ(LevelLoader::LevelFolderFor("B", true), "LevelData");
}

struct SwitchCase {
    bool editor, allLevelOpen, itemUnlimited;
    int clearLevel, stock;
};

TEST_F(LevelStartUpTest, LevelCountSwitchesOpenLevelsAndFillStocks) {
    // Of 320 levels 3 are cleared and each stock holds 2. The editor opens all levels and fills
    // the stocks to 99 with both switches off.
    const SwitchCase cases[] = {
        {false, false, false, 3, 2},
        {false, true, false, 320, 2},
        {false, false, true, 3, 99},
        {true, false, false, 320, 99},
    };
    for (const SwitchCase& c : cases) {
        UserData::SaveData("CLEAR_LEVEL", 3);
        for (int i = 0; i < 4; ++i) UserData::SaveData("SPECIAL_BUBBLE_ITEMCOUNT_" + std::to_string(i), 2);
        CSVReader::isLevelEditor = c.editor;
        LevelLoader::ApplyLevelCountSwitches(320, c.allLevelOpen, c.itemUnlimited);
        EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), c.clearLevel);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(UserData::LoadData("SPECIAL_BUBBLE_ITEMCOUNT_" + std::to_string(i), 0), c.stock);
    }
}

}  // namespace
