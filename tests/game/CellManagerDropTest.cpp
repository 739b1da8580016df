#include <gtest/gtest.h>

#include "foundation/UserData.h"
#include "tests/game/MatchFixture.h"

namespace {

class DropTest : public MatchTest {
protected:
    DropTest() {
        // A bare board has no game services: the seam records what the drop unlocks.
        game->useAchievement = true;
        game->reportAchievement = [this](int id) { achievements.push_back(id); };
    }
    void RemoveBubble(int cell) {
        Cell(cell).BubbleOn = false;
        Cell(cell).CellSet();
    }
    std::vector<int> achievements;
};

TEST_F(DropTest, BubblesThatLoseTheRoofDrop) {
    // Row 1's bubble hangs from row 0's two; row 2's hangs from row 1's; row 0's column 5 stays on the roof.
    LevelData data = Draw(11, {"12...3", "4", "5"});
    Put(data, 1, 0, CellCode{true, 2, 13, 4, 1});  // a duet under a counter
    Load(data);
    RemoveBubble(At(0, 0));
    RemoveBubble(At(0, 1));
    manager->UnconnectedCellCheck();
    EXPECT_EQ(manager->lastDropCount, 2);
    EXPECT_FALSE(Cell(At(1, 0)).BubbleOn);
    EXPECT_FALSE(Cell(At(2, 0)).BubbleOn);
    EXPECT_TRUE(Cell(At(0, 5)).BubbleOn);
    const std::vector<FallingBubble> falling = Falling();
    ASSERT_EQ(falling.size(), 2u);
    // The copies leave in store order and carry what the bubble showed.
    EXPECT_EQ(falling[0].dropType, FallingBubble::Dropped);
    EXPECT_EQ(falling[0].colorNum_0, 4);
    EXPECT_EQ(falling[0].colorNum_1, 1);
    EXPECT_EQ(falling[0].baseKind, 2);
    EXPECT_EQ(falling[0].overlayKind, 13);
    EXPECT_EQ(falling[0].countBubbleLabel, "9");
    EXPECT_EQ(falling[1].colorNum_0, 5);
    EXPECT_EQ(falling[1].colorNum_1, -1);
    EXPECT_EQ(UserData::LoadData("TOTAL_DROP", 0), 2);
    EXPECT_EQ(manager->comboDrop, 1);

    // A turn that drops nothing ends the run of drops and adds nothing to the total.
    manager->UnconnectedCellCheck();
    EXPECT_EQ(manager->lastDropCount, 0);
    EXPECT_EQ(manager->comboDrop, 0);
    EXPECT_EQ(UserData::LoadData("TOTAL_DROP", 0), 2);
}

TEST_F(DropTest, ACloudHoldsUpWhatHangsFromIt) {
    // Row 3: a cloud with a bubble beside it and one below, far from the roof.
    Load(Draw(11, {"1", "", "", "...C2", "...3"}));
    manager->UnconnectedCellCheck();
    EXPECT_EQ(manager->lastDropCount, 0);
    EXPECT_TRUE(Cell(At(3, 4)).BubbleOn);
    EXPECT_TRUE(Cell(At(4, 3)).BubbleOn);

    RemoveBubble(At(3, 3));  // the cloud is gone
    manager->UnconnectedCellCheck();
    EXPECT_EQ(manager->lastDropCount, 2);
    EXPECT_FALSE(Cell(At(3, 4)).BubbleOn);
    EXPECT_FALSE(Cell(At(4, 3)).BubbleOn);
    EXPECT_TRUE(Cell(At(0, 0)).BubbleOn);
}

TEST_F(DropTest, TheDropCountsWhetherOrNotAFallingCopyIsFree) {
    Load(Draw(11, {"", "11111"}));
    for (const auto& copy : pool->dropBubblePool) copy->gameObject()->SetActive(true);  // every copy busy
    manager->UnconnectedCellCheck();
    EXPECT_EQ(manager->lastDropCount, 5);
    EXPECT_EQ(UserData::LoadData("TOTAL_DROP", 0), 5);
    EXPECT_EQ(achievements, (std::vector<int>{32}));
    for (int column = 0; column < 5; ++column) EXPECT_FALSE(Cell(At(1, column)).BubbleOn);

    // Without falling copies at all the bubbles still leave and count.
    Load(Draw(11, {"", "111"}));
    pool->dropBubblePool.clear();
    manager->UnconnectedCellCheck();
    EXPECT_EQ(manager->lastDropCount, 3);
    EXPECT_EQ(UserData::LoadData("TOTAL_DROP", 0), 8);
}

TEST_F(DropTest, AchievementsOfTheDrop) {
    struct Case {
        int stored;       // TOTAL_DROP before
        int comboBefore;  // turns in a row that dropped before
        int bubbles;      // bubbles that drop now
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {0, 0, 4, {}},
        {0, 0, 9, {32}},
        {90, 0, 10, {33, 36}},
        {999980, 0, 20, {34, 44}},
        {0, 4, 1, {62}},
        {0, 29, 30, {35, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bubbles);
        std::string row(static_cast<std::size_t>(c.bubbles), '2');
        Load(Draw(64, {"", row}));
        UserData::SaveData("TOTAL_DROP", c.stored);
        manager->comboDrop = c.comboBefore;
        achievements.clear();
        manager->UnconnectedCellCheck();
        EXPECT_EQ(achievements, c.expected);
    }
}

}  // namespace
