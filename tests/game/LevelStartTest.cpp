/*
 * Drives GameStart and DelayReset on the built scene and steps frames until the level is ready to
 * play. A start waits for the black of the fade, loads and resets the level, opens the start popup
 * and lets the camera settle. The fixture's hooks count the popups, so `startPopups` tells which
 * attempt has been reached. The tests ask for a restart at awkward moments (a shot in flight, a
 * turn ending, rows being added, another reset running) and check that nothing of the old attempt
 * reaches the new one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/UserData.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

using LevelStartTest = LevelFlowTest;

TEST_F(LevelStartTest, AStartedLevelIsResetIntoAPlayableState) {
    ASSERT_TRUE(Start(kSmall));
    EXPECT_TRUE(game->inGame);
    EXPECT_FALSE(game->isGameStarting);
    EXPECT_EQ(startPopups, 1);
    EXPECT_EQ(windows.front(), "game_ready");
    ASSERT_FALSE(fades.empty());
    EXPECT_TRUE(fades.front());
    // Two filled rows of 11 columns make the 22 bubbles.
    EXPECT_EQ(BubblesOnBoard(), kSmallBubbles);
    EXPECT_EQ(bubbleShooter->leftBubbleCount, 10);
    EXPECT_GE(bubbleShooter->bubbleColorNum[0], 0);
    EXPECT_TRUE(bubbleShooter->shootAble);
    // A started level counts as one play, both in the running game and in the stored data.
    EXPECT_EQ(game->playCount, 1);
    EXPECT_EQ(UserData::LoadData("PLAY_COUNT", 0), 1);

    // What an attempt leaves behind is gone after a restart.
    game->score = game->displayScore = 250;
    game->comboCount = 3;
    game->moveMoreCount = 2;
    game->plusBubble = true;
    game->starGet = {true, true, false};
    game->itemGaugeValue = {1, 0.5f, 0, 0};
    bubbleShooter->leftBubbleCount = 1;
    game->DelayReset();
    // Both flags were already false before the restart, so the popup count is what proves that the
    // second attempt has come.
    ASSERT_TRUE(StepUntil([&] { return startPopups == 2 && !game->isGameStarting && !board->cellMove; }));
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->displayScore, 0);
    EXPECT_EQ(game->comboCount, 0);
    EXPECT_EQ(game->moveMoreCount, 0);
    EXPECT_FALSE(game->plusBubble);
    EXPECT_EQ(game->starGet, (std::array<bool, 3>{}));
    EXPECT_EQ(game->itemGaugeValue, (std::array<float, 4>{}));
    EXPECT_EQ(bubbleShooter->leftBubbleCount, 10);
    EXPECT_EQ(game->playCount, 2);
    EXPECT_EQ(UserData::LoadData("PLAY_COUNT", 0), 2);
    EXPECT_TRUE(game->inGame);
}

TEST_F(LevelStartTest, ARetryWhileAShotFliesStopsTheShot) {
    ASSERT_TRUE(Start(kSmall));
    AimAt(90);
    // Without a target cell there would be no shot for the retry to meet, so the test stops here.
    ASSERT_NE(bubbleShooter->targetCellControl, nullptr);
    bubbleShooter->PointerUp();
    ASSERT_EQ(FlyingShots().size(), 1u);
    // The retry meets the shot while it still flies.
    game->resetDelay = engine::WaitSeconds{0};
    game->DelayReset();
    // With no delay left the reset has to come almost at once, hence the limit of three frames.
    ASSERT_TRUE(StepUntil([&] { return startPopups == 2; }, 3));
    EXPECT_TRUE(FlyingShots().empty());
    EXPECT_FALSE(game->nextTurning);
    ASSERT_TRUE(StepUntil([&] { return !game->isGameStarting && !board->cellMove; }));
    // 120 frames are 2 s of game time, in which a shot that survived the reset would show itself
    // on the new board.
    for (int frame = 0; frame < 120; ++frame) Step();
    // The shot neither landed on the new board nor ended a turn on it.
    EXPECT_EQ(BubblesOnBoard(), kSmallBubbles);
    EXPECT_EQ(bubbleShooter->leftBubbleCount, 10);
    EXPECT_FALSE(game->nextTurning);
    EXPECT_TRUE(bubbleShooter->shootAble);
}

TEST_F(LevelStartTest, ARetryDuringTheTurnEndStopsItSoThatTheNewLevelsTurnsRun) {
    ASSERT_TRUE(Start(kSmall));
    // Called directly, without a shot, so that the turn end is running on an unchanged board when
    // the retry comes.
    game->NextTurn();
    ASSERT_TRUE(game->nextTurning);
    game->resetDelay = engine::WaitSeconds{0};
    game->DelayReset();
    ASSERT_TRUE(StepUntil([&] { return startPopups == 2; }, 3));
    EXPECT_FALSE(game->nextTurning);
    // The flag and the routine are checked apart: with only the flag lowered, the old routine
    // could still go on working on the new level.
    EXPECT_FALSE(game->ieNextTurn.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !game->isGameStarting && !board->cellMove; }));
    // A turn end left running would have refused every turn end of the new level.
    game->NextTurn();
    EXPECT_TRUE(game->nextTurning);
    EXPECT_TRUE(StepUntil([&] { return !game->nextTurning; }));
}

TEST_F(LevelStartTest, OneResetRoutineRunsAtATime) {
    // The fade takes its time: both starts wait for its black.
    bool black = false;
    // The reset keeps asking this hook, so it is held at the fade for as long as `black` stays
    // false.
    game->levelHooks.uiManagerBlackComplete = [&] { return black; };
    game->level = kSmall;
    game->GameStart();
    game->GameStart();
    for (int frame = 0; frame < 120; ++frame) Step();
    EXPECT_EQ(startPopups, 0);
    black = true;
    ASSERT_TRUE(StepUntil([&] { return startPopups == 1 && !game->isGameStarting && !board->cellMove; }));
    // Gives a second reset, had one been queued by the second GameStart, the time to open its
    // popup and raise the play count.
    for (int frame = 0; frame < 120; ++frame) Step();
    EXPECT_EQ(startPopups, 1);
    EXPECT_EQ(UserData::LoadData("PLAY_COUNT", 0), 1);

    // A restart asked for while a reset is rewriting the level lets that one finish and then runs.
    onStartPopup = [&] {
        onStartPopup = nullptr;
        game->DelayReset();
    };
    // This restart brings popup 2, and the one asked for from inside that popup brings popup 3.
    // The frames after it make sure that no fourth follows.
    game->DelayReset();
    ASSERT_TRUE(StepUntil([&] { return startPopups == 2; }));
    EXPECT_TRUE(game->inGame);
    ASSERT_TRUE(StepUntil([&] { return startPopups == 3; }));
    for (int frame = 0; frame < 120; ++frame) Step();
    EXPECT_EQ(startPopups, 3);
}

TEST_F(LevelStartTest, TheResetWaitsForRowsBeingAdded) {
    ASSERT_TRUE(Start(kSmall));
    maker->AddCells();
    ASSERT_TRUE(maker->isLoading);
    game->DelayReset();
    // Steps until the rows are in and checks before each step that the reset has not started. The
    // frame limit turns an addition that never ends into a failed check below instead of an
    // endless loop.
    const int framesOfAddition = [&] {
        int frames = 0;
        while (maker->isLoading && frames < kFrameLimit) {
            EXPECT_EQ(startPopups, 1) << "reset while rows were still being added";
            Step();
            ++frames;
        }
        return frames;
    }();
    EXPECT_LT(framesOfAddition, kFrameLimit);
    EXPECT_TRUE(StepUntil([&] { return startPopups == 2; }));
}

TEST_F(LevelStartTest, ALevelThatCannotBeLoadedReturnsToMainWithoutCounting) {
    // Neither level raises the play count, so it is still 0 on the second pass and becomes 1 only
    // with the good level after the loop.
    for (int num : {kBroken, kMissing}) {
        SCOPED_TRACE(num);
        // The records are emptied for each level so that the two fades counted below, one to black
        // and one back, belong to this start alone.
        windows.clear();
        fades.clear();
        game->level = num;
        game->GameStart();
        for (int frame = 0; frame < 120; ++frame) Step();
        EXPECT_EQ(startPopups, 0);
        EXPECT_FALSE(game->inGame);
        EXPECT_FALSE(game->isGameStarting);
        EXPECT_EQ(game->playCount, 0);
        EXPECT_EQ(UserData::LoadData("PLAY_COUNT", 0), 0);
        ASSERT_FALSE(windows.empty());
        EXPECT_EQ(windows.back(), "main");
        ASSERT_EQ(fades.size(), 2u);
        EXPECT_FALSE(fades.back());  // the fade goes back
    }
    // The game goes on: a good level still starts.
    EXPECT_TRUE(Start(kSmall));
    EXPECT_EQ(UserData::LoadData("PLAY_COUNT", 0), 1);
}

TEST_F(LevelStartTest, ALevelWithoutAFullScoreShowsAnEmptyGauge) {
    ASSERT_TRUE(Start(kNoFullScore));
    // A score above zero, so that an empty gauge can only come from the missing full score.
    game->displayScore = 150;
    game->ShowDisplayScore();
    ASSERT_NE(game->scoreGauge.Get(), nullptr);
    EXPECT_EQ(game->scoreGauge->fillAmount, 0.0f);
    for (const auto& mark : game->starSlider) {
        // With no full score to place them against, all star marks stand at the same spot, 0.9 of
        // the gauge's width.
        ASSERT_NE(mark.Get(), nullptr);
        EXPECT_FLOAT_EQ(mark->anchorMin.x, 0.9f);
    }
}

struct BackgroundCase {
    int lastBgIndex;
    int currentBgIndex;
    int expected;
};

// The turn moves one background on and wraps past the default: with a last index of 3, 2 becomes
// 3, while 3 goes to 1 and not to 0.
TEST_F(LevelStartTest, APixelLevelSeenForTheFirstTimeTurnsTheBackground) {
    const BackgroundCase cases[] = {
        {3, 0, 1},
        {3, 2, 3},
        {3, 3, 1},
        {3, 7, 1},   // a stored index beyond the last background is brought back in first
        {3, -2, 1},
        {0, 0, 0},   // no background besides the default: nothing to turn to
        {0, 4, 0},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastBgIndex << " / " << c.currentBgIndex);
        // The first start of level 3 stores this mark, so each case has to remove it to count as a
        // first time again.
        UserData::DeleteData("PLAYED_PIXEL_0003");
        game->lastBgIndex = c.lastBgIndex;
        game->currentBgIndex = c.currentBgIndex;
        ASSERT_TRUE(Start(kPixel));
        EXPECT_EQ(game->currentBgIndex, c.expected);
        // The fallback of -1 is no expected index, so a value that was never stored cannot pass.
        EXPECT_EQ(UserData::LoadData("BG_INDEX", -1), c.expected);
        EXPECT_TRUE(UserData::LoadData("PLAYED_PIXEL_0003", false));
    }
    // Replaying it keeps the background.
    game->lastBgIndex = 3;
    // The last case left the mark in place. A turn from 2 would give 3, so a 2 afterwards shows
    // that none happened.
    game->currentBgIndex = 2;
    ASSERT_TRUE(Start(kPixel));
    EXPECT_EQ(game->currentBgIndex, 2);
}

}  // namespace
