#pragma once
// One level of the level summary file: the hard, rewarded and wide levels that the level map, the main
// screen's level marks, the random picker and the jigsaw event look up.
#include <string>
#include <utility>

struct LevelSummary {
    int level = 0;
    int difficulty = 0;  // 0 normal, 1 hard, 2 very hard, 3 super hard
    int rewardCoin = 0;  // coins paid on the first clear
    std::string rewardItem = "x0000";  // "x" + bombs, rainbows, lightnings, lasers paid on the first clear
    bool isPixelLevel = false;         // wider than 11 columns (IS_LARGE_LEVEL)

    LevelSummary() = default;
    LevelSummary(int level, int difficulty, int rewardCoin, std::string rewardItem, bool isPixelLevel)
        : level(level), difficulty(difficulty), rewardCoin(rewardCoin), rewardItem(std::move(rewardItem)),
          isPixelLevel(isPixelLevel) {}
};
