#pragma once
// The pictures the reward and rating popups add to the popup and result sets, painted once per run into
// the atlas "atlasReward" in the same candy tones: the heart of the rating's thanks and the film badge of
// the buttons that play a rewarded video.
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kRewardAtlas = "atlasReward";

struct RewardSpriteNames final {
    RewardSpriteNames() = delete;
    static constexpr std::string_view heart = "Reward_Heart";  // the thanks for a rating
    static constexpr std::string_view video = "Reward_Video";  // the badge of a button that plays a video
};

// Every picture of the atlas, painted now (no engine needed).
std::vector<PaintedSprite> PaintRewardSprites();
// Adds the atlas to the current engine's registry (painted on the first call of the run).
void RegisterRewardSprites();

}  // namespace scenes
