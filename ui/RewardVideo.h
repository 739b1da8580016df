#pragma once
// The one door to the rewarded videos (SDKManager.RequestAD_RewardVideo): every screen that offers a reward
// for a video asks here with the reward slot. The scene points it at a video service; a video watched to the
// end pays its slot through UIManager.OnButton_GetReward.
#include "foundation/Seam.h"

struct RewardVideo final {
    RewardVideo() = delete;
    static inline Seam<void(int slot)> request{"RewardVideo.request"};

    // The reward slots, what a video watched to the end pays.
    static constexpr int dailyBonusTwice = 0;   // the next day's bonus, twice
    static constexpr int luckySpinSkip = 1;     // six hours off the wheel's wait
    static constexpr int luckySpinAgain = 2;    // the wheel's prize once more
    static constexpr int levelRewardAgain = 3;  // a first clear's reward once more
    static constexpr int freeCoins = 4;         // one of today's free-coin videos
    static constexpr int freeContinue = 5;      // the out-of-shots continue
};
