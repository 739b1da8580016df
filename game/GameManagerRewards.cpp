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
#include "foundation/UserDataHooks.h"
#include "game/AchievementThresholds.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"

namespace {

constexpr AchievementSteps<8> kTotalStars{{{10, 85}, {100, 86}, {500, 87}, {1000, 88}, {2000, 89}, {3000, 90}, {5000, 91}, {10000, 92}}};
constexpr int kContinueShots = 5;
// A continue pays its shots and, the more continues were taken before it, more boosters.
constexpr std::array<ItemType, 3> kContinueBoosters{ItemType::lightning, ItemType::laser, ItemType::bomb};

std::string StarKey(int level) { return "CLEAR_STAR_COUNT_" + std::to_string(level); }

}  // namespace

void GameManager::SaveClearLevel() {
    // In the tutorial period every mode's level counts towards the highest level; after it only Normal does.
    const TutorialManager* tutorials = tutorialManager();
    const bool tutorialPeriod = tutorials && !tutorials->TutorialCleared();
    if (!tutorialPeriod && gameMode()->currentType != GameType::Normal) return;
    if (UserData::LoadCount("CLEAR_LEVEL") < level) UserData::SaveData("CLEAR_LEVEL", level);
}

void GameManager::SaveClearData() {
    Debug::Log("Level : {0}", level);
    SaveClearLevel();
    if (UserData::LoadData(StarKey(level), 0) < starCount) UserData::SaveData(StarKey(level), starCount);
    // Every clear adds its stars, replays included.
    const int totalStar = UserData::AddCount("TOTAL_STAR", starCount);
    TotalStarAchievementCheck(totalStar);
}

void GameManager::TotalStarAchievementCheck(int totalStar) { ReportAchievement(AchievementFor(totalStar, kTotalStars)); }

bool GameManager::CalculateReward() {
    if (gameMode()->currentType != GameType::Normal) return false;
    bool rewards = rewardCoin != 0;
    for (int count : rewardItem) rewards = rewards || count != 0;
    return rewards && UserData::LoadCount("CLEAR_LEVEL") < level;
}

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
    const int coins = std::max(0, SaturatingAdd(coin, addCount));
    Debug::Log("[{0}] : {1} + {2} = {3}", "Coin", coin, addCount, coins);
    coin = coins;
    CallHook(levelHooks.coinButtonRefreshCoin);
    UserData::SaveData("COIN", coin);
}

void GameManager::PlusShootBubbleReward() {
    if (BubbleShooter* shooter = bubbleShooter) {
        shooter->leftBubbleCount += kContinueShots;
        if (shooter->leftBubbleCountLabel) shooter->leftBubbleCountLabel->text = std::to_string(shooter->leftBubbleCount);
        for (int i = 0; i < moveMoreCount && i < static_cast<int>(kContinueBoosters.size()); ++i)
            shooter->SpecialBubbleCountControl(static_cast<int>(kContinueBoosters[static_cast<std::size_t>(i)]), 1);
    }
    CallHook(levelHooks.uiManagerOpenWindow, std::string(GlobalDefine::window_in_game));
    if (moveMoreCount >= 0 && moveMoreCount < static_cast<int>(GlobalDefine::extraBubbleLog.size()))
        CallHook(levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore, GlobalDefine::extraBubbleLog[static_cast<std::size_t>(moveMoreCount)]);
    CallHook(levelHooks.popupListCloseMiddlePopup);
    ++moveMoreCount;
}
