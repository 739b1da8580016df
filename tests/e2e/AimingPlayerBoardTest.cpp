// What the aiming player foresees of a shot, on small boards written as rows (a digit a bubble of that
// colour, 'S' a stone, 'C' a cloud, 'H' a black hole, '.' empty; odd rows lie half a cell to the right), and
// which aim of a sweep it picks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/AimingPlayer.h"
#include "tests/e2e/AimingPlayerBoard.h"

namespace {

struct LandingCase {
    const char* name;
    std::vector<std::string> rows;
    int row, column, color;
    bool popped, swallowed;
    int goalsRemoved;
    int goalsLeft;
};

class AimingPlayerBoardLandingTest : public ::testing::TestWithParam<LandingCase> {};

TEST_P(AimingPlayerBoardLandingTest, ForeseesThePopsTheDropsAndTheBoardLeft) {
    const LandingCase& c = GetParam();
    const AimingPlayerBoard board = AimingPlayerBoard::FromRows(c.rows);
    const int index = board.Index(c.row, c.column);
    ASSERT_TRUE(board.Touches(index));
    const AimingPlayerBoard::Landing landing = board.Land(index, c.color);
    EXPECT_EQ(landing.popped, c.popped);
    EXPECT_EQ(landing.swallowed, c.swallowed);
    EXPECT_EQ(landing.goalsRemoved, c.goalsRemoved);
    EXPECT_EQ(board.After(landing).GoalCount(), c.goalsLeft) << board.After(landing).Dump(index);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, AimingPlayerBoardLandingTest,
    ::testing::Values(
        // The shot makes three of its colour: the two on the board pop (the shot itself was never a goal).
        LandingCase{"ThreePop", {"0 0 . 1"}, 0, 2, 0, true, false, 2, 1},
        // Two of a colour stay, and the shot stays with them.
        LandingCase{"TwoStay", {". 0 . 1"}, 0, 2, 0, false, false, 0, 3},
        // What hung only from the popped group drops with it; a stone drops too but was no goal.
        LandingCase{"HangingDrops", {"0 0 . 1", " 2 S . ."}, 0, 2, 0, true, false, 3, 1},
        // A cloud below holds what hangs from it ...
        LandingCase{"CloudHolds", {". 0 0 . .", " . . 2 . .", ". . C . ."}, 0, 0, 0, true, false, 2, 1},
        // ... and without it the same bubble drops.
        LandingCase{"NothingHolds", {". 0 0 . .", " . . 2 . .", ". . . . ."}, 0, 0, 0, true, false, 3, 0},
        // A shot beside a cloud pops it, and what only the cloud held drops.
        LandingCase{"CloudPopped", {". . . 1", " . . C .", ". . . 2"}, 0, 2, 0, false, false, 1, 2},
        // A black hole beside the landing swallows the shot: nothing pops, the board stays as it was.
        LandingCase{"Swallowed", {"0 0 . H"}, 0, 2, 0, false, true, 0, 2},
        // A group reaching one of its colour through a stone does not reach past it.
        LandingCase{"StoneStops", {"0 S . 0"}, 0, 2, 0, false, false, 0, 3}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

TEST(AimingPlayerBoardTest, OnlyTheRoofRowAndCellsBesideABubbleHoldAShot) {
    const AimingPlayerBoard board = AimingPlayerBoard::FromRows({". . . .", " . 0 . .", ". . . ."});
    EXPECT_TRUE(board.Touches(board.Index(0, 3)));   // the roof
    EXPECT_TRUE(board.Touches(board.Index(2, 2)));   // below the bubble
    EXPECT_FALSE(board.Touches(board.Index(2, 0)));  // two cells away
}

// A sweep of eight aims: 10 to 13 degrees reach cell 2 of the roof row, 14 to 17 cell 4.
std::vector<AimingPlayer::Aim> Fan(int first, int second) {
    std::vector<AimingPlayer::Aim> fan;
    for (int k = 0; k < 8; ++k) fan.push_back({10.0f + static_cast<float>(k), k < 4 ? first : second});
    return fan;
}

struct ChoiceCase {
    const char* name;
    std::vector<std::string> rows;
    int current, next;
    int cell;
    float degrees;
};

class AimingPlayerChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(AimingPlayerChoiceTest, PicksTheLandingThatDoesMostAtTheMiddleOfItsAims) {
    const ChoiceCase& c = GetParam();
    const AimingPlayer::Choice choice =
        AimingPlayer::Choose(AimingPlayerBoard::FromRows(c.rows), Fan(2, 4), c.current, c.next);
    EXPECT_EQ(choice.cell, c.cell);
    EXPECT_FLOAT_EQ(choice.degrees, c.degrees);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, AimingPlayerChoiceTest,
    ::testing::Values(
        // Cell 4 makes three of the shot's colour; cell 2 only two.
        ChoiceCase{"ThePop", {"1 0 . 1 . 1 1"}, 1, 0, 4, 16},
        // Cell 4 lies beside a black hole: the harmless cell 2 is taken instead.
        ChoiceCase{"NotTheBlackHole", {"0 0 . 1 . H 1"}, 2, 2, 2, 12},
        // Neither pops now and cell 4 would even join a bubble of the shot's colour, but it is the cell where
        // the next bubble makes three: the shot goes to cell 2 and leaves it free.
        ChoiceCase{"LeavesTheNextItsPop", {". 2 . 2 . 0 0", " . . . 1 . . ."}, 1, 0, 2, 12}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(AimingPlayerChoiceTest, ASweepThatReachesNoCellGivesNoChoice) {
    const AimingPlayer::Choice choice =
        AimingPlayer::Choose(AimingPlayerBoard::FromRows({"0 0 . 1"}), Fan(-1, -1), 0, 0);
    EXPECT_EQ(choice.cell, -1);
}

}  // namespace
