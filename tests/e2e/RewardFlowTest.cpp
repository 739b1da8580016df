// The level reward and the rating as a player meets them in a whole run: the first clear of a level that
// pays coins shows the reward popup before the clear popup, and the rating popup stands in for a level
// start once, after which the play button starts the level again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "tests/e2e/GameFlowFixture.h"
#include "ui/ClearPopupSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

using G = GlobalDefine;

constexpr int kCoinLevel = 10;       // the shipped level 10 pays 50 coins on its first clear
constexpr int kCoinLevelReward = 50;

class RewardFlow : public GameFlowTest {
protected:
    // A player who has played before, cleared `cleared` levels and seen every tutorial on the way.
    void LaunchReturning(int cleared) {
        GameFlowTest::LaunchReturning(cleared, MarkTutorialsSeen);
        ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    }
    // What the main screen's play button does: the next level through the tutorials' gate.
    void PressPlay() {
        TutorialManager::Instance()->CheckTutorialAndPlayGame(std::min(UserData::LoadData("CLEAR_LEVEL", 0) + 1, Game()->levelCount));
    }
    void ClearLevelInPlay() {
        ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
        Game()->OnTouchLevelClear();
    }
};

TEST_F(RewardFlow, AFirstClearThatPaysShowsTheRewardAndThenTheClearPopup) {
    LaunchReturning(kCoinLevel - 1);
    const int coins = Game()->coin;
    PressPlay();
    ClearLevelInPlay();
    ASSERT_TRUE(WaitForMiddlePopup(PopupType::GAME_REWARD)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Window(), G::window_reward);
    EXPECT_EQ(Game()->coin, coins + kCoinLevelReward);  // paid as the popup opened
    MiddlePopupSetter* reward = MiddlePopup();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->subCountText.IsValid());
    EXPECT_EQ(reward->subCountText->text, std::to_string(kCoinLevelReward));
    EXPECT_EQ(Popups()->currentClearPopupSetter.Get(), nullptr);

    Tap(MiddlePopupButton("CollectButton"));
    ASSERT_TRUE(WaitForWindow(G::window_clear)) << "the window is \"" << Window() << '"';
    EXPECT_NE(dynamic_cast<ClearPopupSetter*>(Popups()->currentClearPopupSetter.Get()), nullptr);
    EXPECT_EQ(MiddlePopup(), nullptr);
    EXPECT_EQ(Game()->coin, coins + kCoinLevelReward);  // paid once

    // A replay of the same level pays nothing and goes straight to the clear popup.
    Tap(Below(Popups()->currentClearPopupSetter->gameObject(), "RetryButton"));
    ClearLevelInPlay();
    ASSERT_TRUE(WaitForWindow(G::window_clear)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->coin, coins + kCoinLevelReward);
}

TEST_F(RewardFlow, AVideoPaysTheLevelRewardAgainOnce) {
    LaunchReturning(kCoinLevel - 1);
    const int coins = Game()->coin;
    PressPlay();
    ClearLevelInPlay();
    ASSERT_TRUE(WaitForMiddlePopup(PopupType::GAME_REWARD)) << "the window is \"" << Window() << '"';
    MiddlePopupSetter* reward = MiddlePopup();
    ASSERT_EQ(Game()->coin, coins + kCoinLevelReward);

    Tap(MiddlePopupButton("VideoButton"));
    Tap(MiddlePopupButton("VideoButton"));  // the video already has the screen: the tap lands on it
    ASSERT_TRUE(StepUntil([reward] { return reward->subItem[6]->activeSelf(); }, FramesFor(5))) << "the video never paid";
    EXPECT_EQ(Game()->coin, coins + 2 * kCoinLevelReward);
    EXPECT_FALSE(reward->subItem[5]->activeSelf());
    Step(FramesFor(4));
    EXPECT_EQ(Game()->coin, coins + 2 * kCoinLevelReward);
    EXPECT_EQ(Window(), G::window_reward);

    Tap(MiddlePopupButton("CollectButton"));
    ASSERT_TRUE(WaitForWindow(G::window_clear)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->coin, coins + 2 * kCoinLevelReward);
}

TEST_F(RewardFlow, TheRatingStandsInForOneLevelStartAndSendsThePlayerToTheStorePage) {
    LaunchReturning(3);
    Game()->playCount = 10;  // the tenth level start of this run asks for a rating
    PressPlay();
    ASSERT_TRUE(WaitForMiddlePopup(PopupType::RATE_US)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Window(), G::window_rate);
    EXPECT_FALSE(Game()->inGame);

    engine::Log::ClearEntries();
    Tap(MiddlePopupButton("RateButton"));
    EXPECT_TRUE(UserData::LoadData("RATE_US", false));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "OpenURL"), 1);
    ASSERT_TRUE(WaitForWindow(G::window_rate_thanks)) << "the window is \"" << Window() << '"';
    Tap(MiddlePopupButton("OkButton"));
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(MiddlePopup(), nullptr);

    PressPlay();
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->level, 4);
}

}  // namespace
