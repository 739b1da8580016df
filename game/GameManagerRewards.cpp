// What a clear leaves in the player's store (the highest level, the stars, the totals), the first-clear
// reward, the continue paid after a rewarded video, and coins. Each stored value is written as it changes.
#include <array>
#include <cstddef>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/AchievementThresholds.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/Offers.h"
#include "game/TutorialManager.h"
#include "ui/CoinButtonSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

constexpr AchievementSteps<8> kTotalStars{{{10, 85}, {100, 86}, {500, 87}, {1000, 88}, {2000, 89}, {3000, 90}, {5000, 91}, {10000, 92}}};

// The key carries the level number alone, so level 12 is stored under CLEAR_STAR_COUNT_12 in every
// mode.
std::string StarKey(int level) { return "CLEAR_STAR_COUNT_" + std::to_string(level); }

}  // namespace

// CLEAR_LEVEL only rises here: clearing level 12 again with 40 stored writes nothing.
void GameManager::SaveClearLevel() {
    // In the tutorial period every mode's level counts towards the highest level; after it only Normal does.
    const TutorialManager* tutorials = tutorialManager();
    // With no tutorial manager the tutorial period counts as over, so only Normal levels are
    // recorded.
    const bool tutorialPeriod = tutorials && !tutorials->TutorialCleared();
    if (!tutorialPeriod && gameMode()->currentType != GameType::Normal) return;
    if (UserData::LoadCount("CLEAR_LEVEL") < level) UserData::SaveData("CLEAR_LEVEL", level);
}

void GameManager::SaveClearData() {
    Debug::Log("Level : {0}", level);
    SaveClearLevel();
    // The stored value is the level's best: a replay with 2 stars leaves a stored 3 alone. A
    // missing entry reads as 0, so a clear without stars writes none.
    if (UserData::LoadData(StarKey(level), 0) < starCount) UserData::SaveData(StarKey(level), starCount);
    // Every clear adds its stars, replays included.
    const int totalStar = UserData::AddCount("TOTAL_STAR", starCount);
    TotalStarAchievementCheck(totalStar);
}

void GameManager::TotalStarAchievementCheck(int totalStar) { ReportAchievement(AchievementFor(totalStar, kTotalStars)); }

// Must be asked before SaveClearLevel records this clear. Once CLEAR_LEVEL has reached this level
// the last test fails, and a first clear would look like a replay with no reward.
bool GameManager::CalculateReward() {
    if (gameMode()->currentType != GameType::Normal) return false;
    bool rewards = rewardCoin != 0;
    for (int count : rewardItem) rewards = rewards || count != 0;
    return rewards && UserData::LoadCount("CLEAR_LEVEL") < level;
}

// Pays whatever the level holds without testing whether it is due, and pays again on each call;
// CalculateReward is the test. The index in rewardItem doubles as the booster number.
void GameManager::RewardCollect(bool /*isRewardAD*/) {
    if (rewardCoin != 0) {
        Debug::Log("Item : {0} / Count : {1}", "Coin", rewardCoin);
        CoinUp(rewardCoin);
    }
    for (std::size_t i = 0; i < rewardItem.size(); ++i) {
        if (rewardItem[i] == 0) continue;
        Debug::Log("Item : {0} / Count : {1}", static_cast<int>(i), rewardItem[i]);
        if (bubbleShooter) bubbleShooter->SpecialBubbleCountControl(static_cast<int>(i), rewardItem[i]);
    }
}

void GameManager::CoinUp(int addCount) {
    // A negative addCount takes coins away, but the balance stops at zero: 30 coins and -50 leave
    // 0, not -20.
    const int coins = std::max(0, SaturatingAdd(coin, addCount));
    Debug::Log("[{0}] : {1} + {2} = {3}", "Coin", coin, addCount, coins);
    coin = coins;
    CoinButtonSetter::RefreshTopBar();
    UserData::SaveData("COIN", coin);
}

void GameManager::PayContinue(std::string_view analyticsLabel) {
    if (BubbleShooter* shooter = bubbleShooter) {
        shooter->AddShots(Offers::continueShots);
        for (ItemType booster : Offers::ContinueBoosters(moveMoreCount)) shooter->SpecialBubbleCountControl(static_cast<int>(booster), 1);
    }
    Shell()->OpenWindow(GlobalDefine::window_in_game);
    if (!analyticsLabel.empty()) levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore(analyticsLabel);
    // Counted last, because the booster choice above and the label picked in PlusShootBubbleReward
    // go by the continues already taken: 0 for the first. ResetLevel sets it back to 0.
    ++moveMoreCount;
}

void GameManager::PlusShootBubbleReward() {
    // The out-of-shots popup that offered the video goes.
    if (auto* offer = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get())) offer->PopupClose();
    // Past the end of the label table the continue is still paid; the empty label only makes
    // PayContinue skip the analytics call.
    const bool logged = moveMoreCount >= 0 && moveMoreCount < static_cast<int>(GlobalDefine::extraBubbleLog.size());
    PayContinue(logged ? GlobalDefine::extraBubbleLog[static_cast<std::size_t>(moveMoreCount)] : std::string_view());
}
