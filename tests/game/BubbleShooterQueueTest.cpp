#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/BubbleTypes.h"
#include "tests/game/ShooterBoardFixture.h"

namespace {

class ShooterQueueTest : public ShooterBoardTest {
protected:
    // One shot fired and its turn over: the swap animation has ended.
    void NextShot() {
        shooter->ShootReady();
        shooter->ChangeFinish();
        ++shooter->shootCount;
    }
};

TEST_F(ShooterQueueTest, StartColoursComeFirstThenColoursOfThePool) {
    shooter->levelBubbleColorNum = {3, 4, 5};
    shooter->bubbleOnColorNumberPool = {5, 4, 3};
    NextShot();  // level start
    EXPECT_EQ(shooter->bubbleColorNum, (std::array<int, 2>{3, 4}));
    NextShot();  // the next bubble moves up, the third start colour follows
    EXPECT_EQ(shooter->bubbleColorNum, (std::array<int, 2>{4, 5}));
    shooter->bubbleOnColorNumberPool = {0, 1};
    shooter->ShootReady();  // the list is used up: colours off the board are replaced from the pool
    for (int color : shooter->bubbleColorNum) EXPECT_TRUE(color == 0 || color == 1) << color;
}

TEST_F(ShooterQueueTest, OneStartColourAndAnEmptyPool) {
    shooter->levelBubbleColorNum = {2};
    shooter->bubbleOnColorNumberPool = {2, 5};
    NextShot();
    EXPECT_EQ(shooter->bubbleColorNum[0], 2);
    const int next = shooter->bubbleColorNum[1];
    EXPECT_TRUE(next == 2 || next == 5) << next;
    // With no bubble visible the next bubble copies the current one.
    shooter->bubbleOnColorNumberPool.clear();
    NextShot();
    EXPECT_EQ(shooter->bubbleColorNum, (std::array<int, 2>{next, next}));
}

TEST_F(ShooterQueueTest, RandomDrawsNeverMakeThreeOfAColourInARow) {
    shooter->bubbleOnColorNumberPool = {0, 1};
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        shooter->shootCount = 3;
        shooter->shootBubbleColor = 0;
        shooter->bubbleColorNum = {1, 0};  // after the swap the current bubble is the colour just shot
        shooter->ShootReady();
        shooter->ChangeFinish();
        EXPECT_EQ(shooter->bubbleColorNum[0], 0);
        EXPECT_EQ(shooter->bubbleColorNum[1], 1) << "seed " << seed;
    }
}

TEST_F(ShooterQueueTest, SwapExchangesTheBubblesOnceUntilTheAnimationEnds) {
    shooter->bubbleColorNum = {2, 3};
    shooter->BubbleChangeStart();
    EXPECT_EQ(shooter->bubbleColorNum, (std::array<int, 2>{3, 2}));
    EXPECT_TRUE(shooter->bubbleColorChanging);
    shooter->BubbleChangeStart();  // refused while the rotation runs
    EXPECT_EQ(shooter->bubbleColorNum, (std::array<int, 2>{3, 2}));
    shooter->ChangeFinish();
    EXPECT_FALSE(shooter->bubbleColorChanging);
    shooter->shootAble = false;  // nor while the shot flies
    shooter->BubbleChangeStart();
    EXPECT_EQ(shooter->bubbleColorNum, (std::array<int, 2>{3, 2}));
}

TEST_F(ShooterQueueTest, ThePoolHoldsTheLiveColoursOfTheVisibleRows) {
    auto set = [&](int number, int color, int second, int base, int overlay) {
        CellControl& cell = Cell(number);
        cell.BubbleOn = true;
        cell.colorNumber = {color, second};
        cell.specialBubbleNumber = {base, overlay};
    };
    const int duet = static_cast<int>(BaseSpecialType::duet);
    const int stone = static_cast<int>(BaseSpecialType::stone);
    const int mask = static_cast<int>(OverlaySpecialType::mask);
    set(64, 2, -1, -1, -1);
    set(65, 0, 3, duet, -1);
    set(66, 4, 1, -1, -1);    // a plain bubble left with the second colour of a former duet
    set(67, 5, -1, -1, mask);  // a mask hides the colour
    set(68, 1, 4, duet, mask); // but not a duet's second colour
    set(69, 5, -1, stone, -1);
    set(0, 5, -1, -1, -1);    // above the visible rows
    shooter->bubbleColorNum = {2, 3};
    shooter->MatchAbleCheck(64, 127);
    EXPECT_EQ(shooter->bubbleOnColorNumberPool, (std::vector<int>{2, 0, 3, 4}));
    EXPECT_FALSE(shooter->colorDoesNotMatch);
    // A colour gone from the board is replaced.
    shooter->bubbleColorNum = {5, 3};
    shooter->ColorSet();
    EXPECT_TRUE(shooter->colorDoesNotMatch);
    EXPECT_NE(shooter->bubbleColorNum[0], 5);
}

}  // namespace
