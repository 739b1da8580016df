#pragma once
// The one door to the rewarded videos (SDKManager.RequestAD_RewardVideo): every screen that offers a reward
// for a video asks here with the reward slot. The scene points it at a video service; a video watched to the
// end pays its slot through UIManager.OnButton_GetReward.
#include "foundation/Seam.h"

struct RewardVideo final {
    RewardVideo() = delete;
    static inline Seam<void(int slot)> request{"RewardVideo.request"};
};
