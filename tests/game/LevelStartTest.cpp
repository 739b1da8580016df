#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/UserData.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

using LevelStartTest = LevelFlowTest;

// A component that calls `hidden` once, the first time its object is hidden.
class WhenHidden final : public engine::Component {
public:
    std::function<void()> hidden;
    void OnDisable() override {
        if (!hidden) return;
        auto call = std::move(hidden);
        hidden = nullptr;
        call();
    }
};

TEST_F(LevelStartTest, AStartedLevelIsResetIntoAPlayableState) {
    game->level = kSmall;
    game->GameStart();
    // The start asks for its window and fades towards the level; the level comes at the fade's black.
    EXPECT_EQ(ui->currentWindowReport, "game_ready");
    EXPECT_TRUE(Fading());
    ASSERT_TRUE(StepUntil([&] { return InPlay(); }));
    EXPECT_TRUE(game->inGame);
    EXPECT_FALSE(game->isGameStarting);
    EXPECT_TRUE(ui->inGameCanvas->activeSelf());
    EXPECT_EQ(BubblesOnBoard(), kSmallBubbles);
    EXPECT_EQ(bubbleShooter->leftBubbleCount, 10);
    EXPECT_GE(bubbleShooter->bubbleColorNum[0], 0);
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
    Retry();
    ASSERT_TRUE(StepUntil([&] { return game->playCount == 2 && InPlay(); }));
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->displayScore, 0);
    EXPECT_EQ(game->comboCount, 0);
    EXPECT_EQ(game->moveMoreCount, 0);
    EXPECT_FALSE(game->plusBubble);
    EXPECT_EQ(game->starGet, (std::array<bool, 3>{}));
    EXPECT_EQ(game->itemGaugeValue, (std::array<float, 4>{}));
    EXPECT_EQ(bubbleShooter->leftBubbleCount, 10);
    EXPECT_EQ(UserData::LoadData("PLAY_COUNT", 0), 2);
    EXPECT_TRUE(game->inGame);
}

TEST_F(LevelStartTest, ARetryWhileAShotFliesStopsTheShot) {
    ASSERT_TRUE(Start(kSmall));
    AimAt(90);
    ASSERT_NE(bubbleShooter->targetCellControl, nullptr);
    bubbleShooter->PointerUp();
    ASSERT_EQ(FlyingShots().size(), 1u);
    // The retry meets the shot while it still flies: its fade stands at full black at once.
    game->resetDelay = engine::WaitSeconds{0};
    ui->blackComplete = true;
    game->DelayReset();
    ASSERT_TRUE(StepUntil([&] { return game->playCount == 2; }, 3));
    EXPECT_TRUE(FlyingShots().empty());
    EXPECT_FALSE(game->nextTurning);
    ASSERT_TRUE(StepUntil([&] { return InPlay(); }));
    for (int frame = 0; frame < 120; ++frame) Step();
    // The shot neither landed on the new board nor ended a turn on it.
    EXPECT_EQ(BubblesOnBoard(), kSmallBubbles);
    EXPECT_EQ(bubbleShooter->leftBubbleCount, 10);
    EXPECT_FALSE(game->nextTurning);
    EXPECT_TRUE(bubbleShooter->shootAble);
}

TEST_F(LevelStartTest, ARetryDuringTheTurnEndStopsItSoThatTheNewLevelsTurnsRun) {
    ASSERT_TRUE(Start(kSmall));
    game->NextTurn();
    ASSERT_TRUE(game->nextTurning);
    game->resetDelay = engine::WaitSeconds{0};
    ui->blackComplete = true;
    game->DelayReset();
    ASSERT_TRUE(StepUntil([&] { return game->playCount == 2; }, 3));
    EXPECT_FALSE(game->nextTurning);
    EXPECT_FALSE(game->ieNextTurn.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return InPlay(); }));
    // A turn end left running would have refused every turn end of the new level.
    game->NextTurn();
    EXPECT_TRUE(game->nextTurning);
    EXPECT_TRUE(StepUntil([&] { return !game->nextTurning; }));
}

TEST_F(LevelStartTest, OneResetRoutineRunsAtATime) {
    // The fade takes its time: both starts wait for its black, and one reset runs.
    game->level = kSmall;
    game->GameStart();
    game->GameStart();
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_EQ(game->playCount, 0);
    ASSERT_TRUE(StepUntil([&] { return game->playCount == 1 && InPlay(); }));
    for (int frame = 0; frame < 120; ++frame) Step();
    EXPECT_EQ(game->playCount, 1);
    EXPECT_EQ(UserData::LoadData("PLAY_COUNT", 0), 1);

    // A restart asked for while a reset is rewriting the level (the reset slides the booster bar back and
    // hides the cancel button) lets that one finish and then runs.
    engine::GameObject* cancel = ui->tweenBottomCancel.Get();
    ASSERT_NE(cancel, nullptr);
    cancel->SetActive(true);
    cancel->AddComponent<WhenHidden>()->hidden = [this] {
        ASSERT_TRUE(game->resetRunning);
        Retry();
    };
    Retry();
    ASSERT_TRUE(StepUntil([&] { return game->playCount == 2; }));
    EXPECT_TRUE(game->inGame);
    ASSERT_TRUE(StepUntil([&] { return game->playCount == 3 && InPlay(); }));
    for (int frame = 0; frame < 120; ++frame) Step();
    EXPECT_EQ(game->playCount, 3);
}

TEST_F(LevelStartTest, TheResetWaitsForRowsBeingAdded) {
    ASSERT_TRUE(Start(kSmall));
    maker->AddCells();
    ASSERT_TRUE(maker->isLoading);
    ui->blackComplete = true;  // the fade is not what it waits for here
    game->DelayReset();
    const int framesOfAddition = [&] {
        int frames = 0;
        while (maker->isLoading && frames < kFrameLimit) {
            EXPECT_EQ(game->playCount, 1) << "reset while rows were still being added";
            Step();
            ++frames;
        }
        return frames;
    }();
    EXPECT_LT(framesOfAddition, kFrameLimit);
    EXPECT_TRUE(StepUntil([&] { return game->playCount == 2; }));
}

TEST_F(LevelStartTest, ALevelThatCannotBeLoadedReturnsToMainWithoutCounting) {
    for (int num : {kBroken, kMissing}) {
        SCOPED_TRACE(num);
        game->level = num;
        game->GameStart();
        for (int frame = 0; frame < 120; ++frame) Step();
        EXPECT_FALSE(game->inGame);
        EXPECT_FALSE(game->isGameStarting);
        EXPECT_EQ(game->playCount, 0);
        EXPECT_EQ(UserData::LoadData("PLAY_COUNT", 0), 0);
        // The fade went back: the main window is shown again, the level's display is not.
        EXPECT_EQ(ui->currentWindow, "main");
        EXPECT_FALSE(Fading());
        EXPECT_TRUE(ui->mainCanvas->activeSelf());
        EXPECT_FALSE(ui->inGameCanvas->activeSelf());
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
        UserData::DeleteData("PLAYED_PIXEL_0003");
        game->lastBgIndex = c.lastBgIndex;
        game->currentBgIndex = c.currentBgIndex;
        ASSERT_TRUE(Start(kPixel));
        EXPECT_EQ(game->currentBgIndex, c.expected);
        EXPECT_EQ(UserData::LoadData("BG_INDEX", -1), c.expected);
        // The background behind the board is the one turned to.
        ASSERT_NE(ui->gameBackground.Get(), nullptr);
        if (c.expected > 0) {
            EXPECT_EQ(ui->gameBackground->name, "Background_Game_00" + std::to_string(c.expected));
        }
        EXPECT_TRUE(UserData::LoadData("PLAYED_PIXEL_0003", false));
    }
    // Replaying it keeps the background.
    game->lastBgIndex = 3;
    game->currentBgIndex = 2;
    ASSERT_TRUE(Start(kPixel));
    EXPECT_EQ(game->currentBgIndex, 2);
}

}  // namespace
