#pragma once
// What the reward popup asks of the ad service, which does not stand in the game yet. Empty until the
// scene fills it; an empty member does nothing (no video plays, so no video bonus is paid).
#include <functional>

struct RewardHooks {
    // SDKManager.RequestAD_RewardVideo(slot): a rewarded video for the reward slot.
    std::function<void(int slot)> requestAD_RewardVideo;
};
