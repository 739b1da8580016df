#pragma once
// What the reward buttons ask of the ad service, which does not stand in the game yet. An unfilled member
// does nothing (no video plays, so no video bonus is paid).
#include "foundation/Seam.h"

struct RewardHooks {
    // SDKManager.RequestAD_RewardVideo(slot): a rewarded video for the reward slot.
    Seam<void(int slot)> requestAD_RewardVideo{"ButtonRewardSetter.hooks.requestAD_RewardVideo"};
};
