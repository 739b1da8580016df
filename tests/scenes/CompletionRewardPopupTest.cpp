// The reward popup of a completed event in the game scene: it shows the reward waiting, pays its clear
// bonus once as it opens, and the next launch has nothing left to pay. With PLIMBERRY_REWARD_SHOT=dir set,
// the popup is drawn and saved there as reward.png to be looked at.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/CollectionDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "meta/RewardManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/PanelRewardSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

using CompletionRewardPopupTest = LaunchedGameTest;

TEST_F(CompletionRewardPopupTest, ThePopupPaysTheWaitingRewardOnceAndShowsIt) {
    Launch();
    ASSERT_TRUE(StepUntil([] { return UserData::Instance()->loadComplete; }));
    // The second jigsaw picture completed: 15 coins and a laser, a rainbow more for a video.
    RewardManager::Instance()->SetRewardItem("Picture done!", CollectionDefine::ClearBonus_JigsawPuzzle[1],
                                             CollectionDefine::ClearBonus_JigsawPuzzle_Reward[1]);
    const int coins = Game()->coin;
    const int lasers = Shooter()->specialBubbleCount[3];

    PopupList& popups = *PopupList::Instance();
    popups.OpenPopup_Fullscreen(popups.fullscreen_Reward);
    Step(30);
    auto* panel = RewardManager::Instance()->currentPanelReward.Get();
    ASSERT_NE(panel, nullptr) << "the reward popup did not open";
    EXPECT_EQ(panel->_descriptionText->text, "Picture done!");
    EXPECT_EQ(panel->clearCoin, 15);
    EXPECT_EQ(Game()->coin, coins + 15);
    EXPECT_EQ(UserData::LoadData("COIN", 0), coins + 15);
    EXPECT_EQ(Shooter()->specialBubbleCount[3], lasers + 1);
    EXPECT_FALSE(RewardManager::Instance()->HasStagedReward());
    SaveShotIfAsked("PLIMBERRY_REWARD_SHOT", "reward.png");

    panel->OnButton_Reward_Close();
    Step(60);
    EXPECT_EQ(RewardManager::Instance()->currentPanelReward.Get(), nullptr);

    // The next launch finds nothing to pay again.
    Launch();
    ASSERT_TRUE(StepUntil([] { return UserData::Instance()->loadComplete; }));
    EXPECT_FALSE(RewardManager::Instance()->HasStagedReward());
    EXPECT_EQ(Game()->coin, coins + 15);
}

// The back key on the open reward popup closes it, as its close button does, and opens nothing over it.
TEST_F(CompletionRewardPopupTest, TheBackKeyClosesThePopup) {
    Launch();
    ASSERT_TRUE(StepUntil([] { return UserData::Instance()->loadComplete; }));
    RewardManager::Instance()->SetRewardItem("Picture done!", CollectionDefine::ClearBonus_JigsawPuzzle[1],
                                             CollectionDefine::ClearBonus_JigsawPuzzle_Reward[1]);
    PopupList& popups = *PopupList::Instance();
    popups.OpenPopup_Fullscreen(popups.fullscreen_Reward);
    Step(30);
    ASSERT_NE(RewardManager::Instance()->currentPanelReward.Get(), nullptr) << "the reward popup did not open";

    Game()->OnTouchBackButton();
    Step(60);
    EXPECT_EQ(RewardManager::Instance()->currentPanelReward.Get(), nullptr);
    EXPECT_EQ(popups.currentMiddlePopupSetter.Get(), nullptr) << "the back key reached the window routing";
}

}  // namespace
