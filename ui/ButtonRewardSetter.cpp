/*
 * Reduces the reward tables to sums, pays the clear sum at once and keeps the video sum in fields
 * until GetRewardItem pays it. Each payment then zeroes its fields, so a repeated call hands
 * PayReward a zero sum.
 */
#include "ui/ButtonRewardSetter.h"

#include "engine/core/GameObject.h"
#include "ui/RewardVideo.h"

void ButtonRewardSetter::SetRewardItem(RewardTable clearTable, std::optional<RewardTable> videoTable) {
    const RewardSum clear = RewardSum::Of(clearTable);
    clearCoin = clear.coin;
    clearBubble = clear.bubble;
    if (clear.Any()) GetClearItem();

    // Runs before the early return, so a call without a video table also drops the bonus left by
    // an earlier one.
    ResetRewardItem();
    if (!videoTable) return;
    const RewardSum video = RewardSum::Of(*videoTable);
    rewardCoin = video.coin;
    rewardBubble = video.bubble;
    if (!video.Any()) {
        gameObject()->SetActive(false);
        return;
    }
    display.Show(video);
}

void ButtonRewardSetter::GetClearItem() {
    PayReward(Clear(), true);
    ResetClearItem();
}

void ButtonRewardSetter::GetRewardItem() {
    PayReward(Reward(), false);
    ResetRewardItem();
    gameObject()->SetActive(false);
}

void ButtonRewardSetter::RequestAD_RewardVideo() {
    RewardVideo::request(rewardSlot);
}

void ButtonRewardSetter::ResetClearItem() {
    clearCoin = 0;
    clearBubble = {};
}

void ButtonRewardSetter::ResetRewardItem() {
    rewardCoin = 0;
    rewardBubble = {};
    display.Reset();
}
