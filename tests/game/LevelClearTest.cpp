/*
 * Plays the small fixture level to its end and checks what a clear, a fail or a continue stores,
 * pays and opens. A clear runs in two stages: LevelClear saves the progress at once, then the
 * stepped frames turn full gauges and left shots into points, count the stars and open the window.
 * The tests therefore set score and shots directly, call the game manager, and step until the
 * state they wait for appears. User data, popups and the shell's current window are the places
 * where results are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "meta/EventManager.h"
#include "tests/game/LevelFlowFixture.h"
#include "ui/ClearPopupSetter.h"
#include "ui/MainButtonManager.h"

namespace {

class LevelClearTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        ASSERT_TRUE(Start(kSmall));
        // Data loaded: the clear books its events.
        UserData::Instance()->loadComplete = true;
        // The day's goals: a reward level, a hard level, a dozen levels, the secret level.
        EventManager& events = *EventManager::Instance();
        // The four lists run in parallel: goal kind, count so far, and count needed, one entry for
        // each goal. The counts start at 0, so Goals() shows just what a test's clears added.
        events.eventInfo_Goals = EventInfo_Goals(false, {2, 3, 5, 6}, {0, 0, 0, 0}, {2, 1, 12, 1}, "2024-05-10 12:00:00",
                                                 "2024-05-11 00:00:00");
        events.eventItem_Goals = std::make_unique<EventItem_Goals>();
    }

    // Clears with `score` and no shot left, and steps until the clear's window is open.
    bool ClearWith(int score) {
        // With no shot left and no full gauge nothing is added to the score, so the stars follow
        // from this number alone.
        game->score = score;
        bubbleShooter->leftBubbleCount = 0;
        game->LevelClear();
        // False means that the window did not open within the fixture's frame limit; callers
        // assert on it.
        return StepUntil([&] { return ClearWindowShown(); });
    }

    // The counts of the day's four goals.
    static std::vector<int> Goals() {
        // Read afresh from the event on each call, in the order in which SetUp lists the goals.
        std::vector<int> counts;
        for (const Event_Goal& goal : EventManager::Instance()->eventInfo_Goals.goals) counts.push_back(goal.clearCount);
        return counts;
    }
};

TEST_F(LevelClearTest, AClearStoresTheLevelAtOnceAndTheStarsWhenItsWindowOpens) {
    // The level's star scores are 100, 200 and 300, so 250 passes two of them and earns 2 stars.
    game->score = 250;
    bubbleShooter->leftBubbleCount = 0;
    game->LevelClear();
    game->LevelClear();  // the goal count may report the clear twice
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), kSmall);
    EXPECT_TRUE(game->canGetReward);
    EXPECT_TRUE(game->clear);
    EXPECT_FALSE(game->inGame);
    EXPECT_EQ(UserData::LoadData("CLEAR_COUNT", 0), 1);
    EXPECT_EQ(UserData::LoadData("TOTAL_SCORE", 0), 250);
    EXPECT_EQ(Goals(), (std::vector<int>{1, 0, 1, 0})) << "a reward level and a dozen levels moved, once";
    EXPECT_NE(popups->currentSmallPopupSetter.Get(), nullptr) << "no Clear banner";
    // No frame has been stepped yet, so the stars are still uncounted although the level is
    // already stored as cleared.
    EXPECT_EQ(UserData::LoadData("TOTAL_STAR", 0), 0);

    // Taken after LevelClear and before the first step: the 30 coins are paid between here and the
    // opening of the window.
    const int coins = game->coin;
    ASSERT_TRUE(StepUntil([&] { return ClearWindowShown(); }));
    EXPECT_EQ(game->starCount, 2);
    EXPECT_EQ(UserData::LoadData("CLEAR_STAR_COUNT_1", 0), 2);
    EXPECT_EQ(UserData::LoadData("TOTAL_STAR", 0), 2);
    // The first clear pays its 30 coins through the reward popup.
    EXPECT_EQ(MiddlePopupType(), PopupType::GAME_REWARD);
    EXPECT_EQ(MainButtonManager::Instance()->subIndex, 4);
    EXPECT_EQ(MainButtonManager::Instance()->subCount, 30);
    EXPECT_EQ(game->coin, coins + 30);
    EXPECT_EQ(UserData::LoadData("COIN", 0), coins + 30);
    // The reward popup takes the place of the clear popup on a first clear, so just one of the two
    // is up.
    EXPECT_EQ(popups->currentClearPopupSetter.Get(), nullptr);
}

TEST_F(LevelClearTest, AReplayKeepsTheBestStarsAddsTheTotalAndPaysNothing) {
    ASSERT_TRUE(ClearWith(350));
    EXPECT_EQ(UserData::LoadData("CLEAR_STAR_COUNT_1", 0), 3);
    // The first clear's reward is already in this amount, so any change in the loop would be a
    // second payment.
    const int coins = game->coin;

    struct Replay {
        int score;
        int stars;
        int best;
        int total;
    };
    // A score equal to a star score does not reach it.
    const Replay replays[] = {{300, 2, 3, 5}, {100, 0, 3, 5}, {301, 3, 3, 8}};
    for (const Replay& r : replays) {
        SCOPED_TRACE(r.score);
        // The old popup has to go first, or its state would still be there when the replay's own
        // window is checked.
        CloseClearWindowPopups();
        game->Retry();
        ASSERT_TRUE(Start(kSmall));
        ASSERT_TRUE(ClearWith(r.score));
        EXPECT_FALSE(game->canGetReward);
        EXPECT_NE(popups->currentClearPopupSetter.Get(), nullptr);
        EXPECT_NE(MiddlePopupType(), PopupType::GAME_REWARD);
        EXPECT_EQ(game->starCount, r.stars);
        EXPECT_EQ(UserData::LoadData("CLEAR_STAR_COUNT_1", 0), r.best);
        EXPECT_EQ(UserData::LoadData("TOTAL_STAR", 0), r.total);
        EXPECT_EQ(game->coin, coins);
    }
    // One first clear and three replays: each clear counts, even the one without a star.
    EXPECT_EQ(UserData::LoadData("CLEAR_COUNT", 0), 4);
}

TEST_F(LevelClearTest, EveryShotLeftPaysItsBonusEvenWithNoFallingCopyFree) {
    // Every falling copy is busy with something else.
    for (const auto& copy : pool->dropBubblePool) {
        // An active copy counts as in use, so the bonus finds none to launch for the shots left.
        copy->dropType = -1;
        copy->gameObject()->SetActive(true);
    }
    game->score = 0;
    bubbleShooter->leftBubbleCount = 7;
    game->LevelClear();
    // The short limit shows that the shots are counted down without waiting for a copy to become
    // free.
    ASSERT_TRUE(StepUntil([&] { return bubbleShooter->leftBubbleCount == 0; }, 120));
    EXPECT_EQ(game->score, 7 * DropBubbleControl::kClearBonusScore);
    // Two more seconds of game time, enough to tell a window that is held back from one that is
    // merely late.
    for (int frame = 0; frame < 120; ++frame) Step();
    // The stars wait for the copies to be done.
    EXPECT_FALSE(ClearWindowShown());
    // Switching the copies off marks them as done, which releases the stars and the window.
    for (const auto& copy : pool->dropBubblePool) copy->gameObject()->SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return ClearWindowShown(); }));
    EXPECT_EQ(game->starCount, 3);
    // The shown score has caught up with the real one by the time the window is open.
    EXPECT_EQ(game->displayScore, 7 * DropBubbleControl::kClearBonusScore);
}

TEST_F(LevelClearTest, FullGaugesAndShotsLeftBecomePointsBeforeTheStars) {
    // Two gauges are full and one is partly filled. The full ones pay 2000 points between them and
    // drop to 0, while the 0.4 pays nothing and stays as it is.
    game->itemGaugeValue = {1, 0.4f, 0, 1};
    game->score = 0;
    bubbleShooter->leftBubbleCount = 3;
    game->LevelClear();
    ASSERT_TRUE(StepUntil([&] { return ClearWindowShown(); }));
    EXPECT_EQ(game->score, 2000 + 3 * DropBubbleControl::kClearBonusScore);
    EXPECT_EQ(game->itemGaugeValue, (std::array<float, 4>{0, 0.4f, 0, 0}));
    // The score was 0 before the clear, so three stars prove that the points were added before the
    // stars were counted.
    EXPECT_EQ(game->starCount, 3);
}

TEST_F(LevelClearTest, LeavingDuringTheClearStopsItsWindowsButKeepsTheClear) {
    game->score = 250;
    bubbleShooter->leftBubbleCount = 0;
    game->LevelClear();
    // The clear window waits for the small banner, and the player leaves while it is up.
    ASSERT_TRUE(StepUntil([&] { return game->ieShowGameClearWindow.IsRunning(); }));
    ASSERT_NE(popups->currentSmallPopupSetter.Get(), nullptr);
    game->CloseFailWindow();
    // Five seconds of game time, in which a clear sequence that was still running would have
    // opened its window.
    for (int frame = 0; frame < 300; ++frame) Step();
    EXPECT_FALSE(ClearWindowShown());
    EXPECT_FALSE(game->clear);
    // Leaving cancels only what was still to be shown; the level was saved when LevelClear was
    // called.
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), kSmall);
}

TEST_F(LevelClearTest, TheClearWindowsButtonsHandTheNextLevelToTheFade) {
    struct ExitCase {
        const char* name;
        std::function<void()> press;
        int level;
        bool goToNextLevel;
    };
    const ExitCase cases[] = {
        {"next", [this] { game->NextLevel(); }, kSmall + 1, true},
        {"event level", [this] { game->NextLevelEvent(kPixel); }, kPixel, true},
        {"retry", [this] { game->Retry(); }, kSmall, true},
        {"close", [this] { game->CloseClearWindow(); }, kSmall, false},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and flag are put back by hand so that the values checked below come from this
        // case's button.
        game->level = kSmall;
        game->goToNextLevel = false;
        ASSERT_TRUE(ClearWith(250));
        // The first round closes the reward popup of a first clear, the later ones the clear
        // popup; the helper handles both.
        CloseClearWindowPopups();
        // Fading() needs this flag to be false, so setting it to true makes sure that the press
        // itself began the fade.
        ui->blackComplete = true;
        c.press();
        EXPECT_EQ(game->level, c.level);
        EXPECT_EQ(game->goToNextLevel, c.goToNextLevel);
        // The fade goes back (the level, if any, starts at its black): the board leaves at its black.
        EXPECT_TRUE(Fading());
        // Being in this pool is how the board is booked to close when the fade reaches black.
        EXPECT_NE(std::find(ui->closeWindowPool.begin(), ui->closeWindowPool.end(), engine::Ref<engine::GameObject>(maker->cellBox)),
                  ui->closeWindowPool.end());
        EXPECT_FALSE(game->clear);
        EXPECT_FALSE(game->inGame);
        // Brings the level back into play for the next case, and shows that each exit leaves a
        // state from which a level can start.
        ASSERT_TRUE(Start(kSmall));
    }
}

TEST_F(LevelClearTest, OutOfShotsTheFailWindowOpensWithTheStarsOfTheAttempt) {
    struct FailCase {
        bool plusBubble;
        int moveMoreCount;
    };
    // A continue already taken in this attempt, or all four continues used: no more offers.
    const FailCase cases[] = {{true, 1}, {false, 4}};
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.moveMoreCount);
        // 150 passes the first star score of 100 but not 200, hence the 1 star expected below.
        game->score = 150;
        game->plusBubble = c.plusBubble;
        game->moveMoreCount = c.moveMoreCount;
        bubbleShooter->leftBubbleCount = 0;
        // Ending a turn with no shot left is what sends the game down the fail road.
        game->NextTurn();
        // The "Fail" banner first, with no offer of more shots; the fail popup once the banner has gone.
        ASSERT_TRUE(StepUntil([&] { return popups->currentSmallPopupSetter.Get() != nullptr; }));
        EXPECT_EQ(MiddlePopup(), nullptr);
        EXPECT_FALSE(game->inGame);
        ASSERT_TRUE(StepUntil([&] { return MiddlePopupType() == PopupType::LEVEL_FAIL && ui->currentWindow == "fail"; }));
        EXPECT_EQ(popups->currentSmallPopupSetter.Get(), nullptr);
        EXPECT_EQ(game->starCount, 1);
        EXPECT_EQ(ui->currentWindowReport, "fail");
        // A failed attempt earns stars for its window but is not stored as a clear.
        EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), 0);
        MiddlePopup()->PopupClose();
        // This is the fixture's Retry, which fades and resets as the popup's button does, not the
        // game manager's.
        Retry();
        ASSERT_TRUE(Start(kSmall));
    }
}

TEST_F(LevelClearTest, AContinuePaysFiveShotsAndMoreBoostersTheMoreWereTaken) {
    struct ContinueCase {
        int moveMoreCount;
        std::array<int, 4> boosters;  // bomb, rainbow, lightning, laser
    };
    const ContinueCase cases[] = {
        {0, {0, 0, 0, 0}}, {1, {0, 0, 1, 0}}, {2, {0, 0, 1, 1}}, {3, {1, 0, 1, 1}}};
    for (const ContinueCase& c : cases) {
        SCOPED_TRACE(c.moveMoreCount);
        // A copy, taken anew in each round, because the boosters given in earlier rounds stay in
        // the shooter.
        const std::array<int, 4> before = bubbleShooter->specialBubbleCount;
        bubbleShooter->leftBubbleCount = 0;
        game->moveMoreCount = c.moveMoreCount;
        game->PlusShootBubbleReward();
        EXPECT_EQ(bubbleShooter->leftBubbleCount, 5);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(bubbleShooter->specialBubbleCount[i], before[i] + c.boosters[i]) << i;
        // The last case goes from 3 to 4, the count at which the fail test above expects no
        // further offer.
        EXPECT_EQ(game->moveMoreCount, c.moveMoreCount + 1);
        EXPECT_EQ(ui->currentWindowReport, "in_game");
    }
}

}  // namespace
