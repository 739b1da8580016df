// Rewarded videos in a running game, through the ad wrapper and the engine's ad service: each of the six
// reward slots asked for through the one door plays a video and is paid once when it is watched; the level
// reward's video pays the reward again and shows its "after video" part; a view counts only when a video
// opens, and a reward reported twice, or with no video showing, pays nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdMediation.h"
#include "engine/services/ServiceJournal.h"
#include "foundation/CollectionDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "meta/RewardManager.h"
#include "services/AdMediationManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/ButtonRewardSetter.h"
#include "ui/PanelRewardSetter.h"
#include "ui/CleanButton.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/RewardVideo.h"

namespace {

class RewardedVideoAdsTest : public LaunchedGameTest {
protected:
    // The game, once its start sequence has readied the ad service.
    void Play() {
        Launch();
        ASSERT_TRUE(StepUntil([] { return engine::AdMediation::IsRewardedVideoAvailable(); }, FramesFor(10)))
            << "the ad service never had a video";
    }
    AdMediationManager& Ads() const { return *engine::FindObjectOfType<AdMediationManager>(true); }
    MiddlePopupSetter* Popup() const { return dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get()); }
    void WatchVideo() {
        ASSERT_TRUE(engine::AdMediation::IsShowing()) << "no video shows";
        ASSERT_TRUE(StepUntil([] { return !engine::AdMediation::IsShowing(); }, FramesFor(engine::AdMediation::kVideoSeconds) + 5));
        Step(2);
    }
    static int Paid(int slot) { return engine::Log::Count(engine::LogLevel::Info, "Reward slot : " + std::to_string(slot)); }
    static int Sent(const std::string& event) {
        int times = 0;
        for (const auto& e : engine::ServiceJournal::Current().Entries("MapAnalytics"))
            if (e.call == "LogEvent" && e.Arg("event") && e.Arg("event")->text == event) ++times;
        return times;
    }
};

TEST_F(RewardedVideoAdsTest, EachOfTheSixSlotsIsPaidOnceByItsWatchedVideo) {
    ASSERT_NO_FATAL_FAILURE(Play());
    for (int slot = 0; slot <= 5; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const int shows = Sent("Video_Ads_Show"), rewards = Sent("Video_Ads_Reward"), views = UserData::LoadData("REWARD_VIEW_COUNT", 0);
        RewardVideo::request(slot);
        // A second ask while the video shows is not a second video.
        RewardVideo::request(slot == 0 ? 1 : 0);
        ASSERT_NO_FATAL_FAILURE(WatchVideo());
        EXPECT_EQ(Ads().rewardNum, slot);
        EXPECT_EQ(Paid(slot), 1);
        EXPECT_EQ(Sent("Video_Ads_Show"), shows + 1);
        EXPECT_EQ(Sent("Video_Ads_Reward"), rewards + 1);
        EXPECT_EQ(UserData::LoadData("REWARD_VIEW_COUNT", 0), views + 1);
        // The service reports the same reward again: nothing more is paid.
        Ads().RewardedVideoAdRewardedEvent({"DefaultRewardedVideo", "Reward", 1});
        Step();
        EXPECT_EQ(Paid(slot), 1);
        EXPECT_EQ(Sent("Video_Ads_Reward"), rewards + 1);
        ASSERT_TRUE(StepUntil([] { return engine::AdMediation::IsRewardedVideoAvailable(); }, 5));
    }
    // A stray reward, with no video showing, pays no slot (not slot 0, nor the last one shown).
    const int paidSoFar = engine::Log::Count(engine::LogLevel::Info, "Reward slot : ");
    Ads().RewardedVideoAdRewardedEvent({"DefaultRewardedVideo", "Reward", 1});
    Step();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Reward slot : "), paidSoFar);
}

TEST_F(RewardedVideoAdsTest, TheLevelRewardsVideoPaysItAgainAndShowsTheAfterVideoPart) {
    ASSERT_NO_FATAL_FAILURE(Play());
    GameManager& game = *Game();
    game.rewardCoin = 7;
    game.rewardItem = {0, 0, 0, 0};
    MainButtonManager::Instance()->OpenPopup_GameReward(4, 7);
    ASSERT_TRUE(StepUntil([&] { return Popup() && Popup()->popupType == PopupType::GAME_REWARD; }));
    Step(FramesFor(0.7));
    MiddlePopupSetter& popup = *Popup();
    EXPECT_TRUE(popup.subItem[5]->activeSelf());
    EXPECT_FALSE(popup.subItem[6]->activeSelf());
    const int coins = game.coin;
    Tap(popup.gameObject()->Find("VideoOffer/VideoButton"));
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_EQ(game.coin, coins + 7);
    EXPECT_FALSE(popup.subItem[5]->activeSelf());
    EXPECT_TRUE(popup.subItem[6]->activeSelf());
}

TEST_F(RewardedVideoAdsTest, AnEventRewardsVideoPaysItsVideoBonusThroughItsOwnSlot) {
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(StepUntil([] { return UserData::Instance()->loadComplete; }));
    // The second jigsaw picture completed, with a bonus for a video.
    RewardManager::Instance()->SetRewardItem("Picture done!", CollectionDefine::ClearBonus_JigsawPuzzle[1],
                                             CollectionDefine::ClearBonus_JigsawPuzzle_Reward[1]);
    PopupList& popups = *PopupList::Instance();
    popups.OpenPopup_Fullscreen(popups.fullscreen_Reward);
    Step(30);
    ASSERT_NE(RewardManager::Instance()->currentPanelReward.Get(), nullptr) << "the reward popup did not open";
    const auto boosters = Shooter()->specialBubbleCount;
    int coins = Game()->coin;
    auto expected = boosters;
    for (const RewardRow& row : CollectionDefine::ClearBonus_JigsawPuzzle_Reward[1]) {
        if (row.kind == RewardRow::Coin) coins += row.count;
        else expected[static_cast<std::size_t>(row.kind)] += row.count;
    }
    RewardManager::Instance()->currentButtonReward->RequestAD_RewardVideo();
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_EQ(Ads().rewardNum, AdMediationManager::kRewardPopupSlot);
    EXPECT_EQ(Shooter()->specialBubbleCount, expected);
    EXPECT_EQ(Game()->coin, coins);
    EXPECT_NE(expected, boosters);
    // None of the six slots was paid for it.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Reward slot : "), 0);
}

TEST_F(RewardedVideoAdsTest, AShowThatFailsCountsNoViewAndItsLateRewardPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(Play());
    const int views = UserData::LoadData("REWARD_VIEW_COUNT", 0);
    const int shows = Sent("Video_Ads_Show");
    RewardVideo::request(4);
    // The service gives up on the show before the video opens.
    Ads().RewardedVideoAdShowFailedEvent(engine::AdMediation::kNoVideo, "no video is ready");
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_EQ(Paid(4), 0);
    EXPECT_EQ(Sent("Video_Ads_Show"), shows);
    EXPECT_EQ(UserData::LoadData("REWARD_VIEW_COUNT", 0), views);
    EXPECT_EQ(Sent("Video_Ads_Reward"), 0);
}

}  // namespace
