#pragma once
// Clear-bonus reward tables of the jigsaw and adventure events. Read-only; never instantiated.
#include <array>
#include <string_view>

#include "foundation/GlobalDefine.h"

struct CollectionDefine final {
    CollectionDefine() = delete;

    static constexpr std::string_view COLLECT_FORMAT = "Collect_{0}";

    // One table per jigsaw picture 0..2: the bonus, and the bonus of the rewarded video.
    static const std::array<RewardTable, 3> ClearBonus_JigsawPuzzle;
    static const std::array<RewardTable, 3> ClearBonus_JigsawPuzzle_Reward;
    // The adventure's one table, and its rewarded-video bonus.
    static const std::array<RewardTable, 1> ClearBonus_Adventure;
    static const std::array<RewardTable, 1> ClearBonus_Adventure_Reward;
};
