#pragma once
// The button of the reward popup that asks for a rewarded video. The clear bonus is paid the moment the
// rewards are set; the video bonus stays on the button, shown, until the video reward arrives (then it is
// paid and the button goes) or the popup closes, which forgets it.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "foundation/GlobalDefine.h"
#include "ui/RewardDisplay.h"

class ButtonRewardSetter final : public engine::Component {
public:
    int clearCoin = 0;
    std::array<int, 4> clearBubble{};
    int rewardCoin = 0;
    std::array<int, 4> rewardBubble{};
    RewardDisplay display;  // the video bonus on the button
    int rewardSlot = 0;     // the reward slot the video is asked for (scene data)

    // Pays the clear table at once and shows the video table; no video table shows nothing more, a video
    // table without coins or boosters hides the button.
    void SetRewardItem(RewardTable clearTable, std::optional<RewardTable> videoTable);
    void GetClearItem();
    // The video reward arrived: the video bonus is paid and the button goes.
    void GetRewardItem();
    void RequestAD_RewardVideo();
    void ResetClearItem();
    void ResetRewardItem();

private:
    RewardSum Clear() const { return {clearCoin, clearBubble}; }
    RewardSum Reward() const { return {rewardCoin, rewardBubble}; }
};
