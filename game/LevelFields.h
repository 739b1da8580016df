#pragma once
// The level fields that the level load writes: those the game manager keeps for the level being played and
// those of the shooter (shots and colours). The game manager and the shooter hold them; the load fills them.
#include <array>
#include <string>
#include <vector>

#include "foundation/CsvValue.h"

struct LevelFields {
    std::string levelLabel;            // the in-game level label
    std::string fileName;              // "LevelData_{0}"
    CsvRows levelData;                 // the rows of the level file
    std::vector<std::string> cellData; // the CELL text split at ';'
    int gridSizeX = 11;
    int gridSizeY = 64;
    bool isPixelLevel = false;         // wider than 11 columns
    std::array<int, 3> starScore{};    // scores of stars 1 to 3
    int maxScore = 0;                  // the score that fills the score gauge
    std::array<bool, 5> itemUseAble{}; // one per ITEM letter; the fifth belongs to no booster
    int levelDifficulty = 0;           // 0 normal, 1 hard, 2 very hard, 3 super hard
    bool hardLevel = false;
    int rewardCoin = 0;
    std::array<int, 4> rewardItem{};   // boosters of the first clear, in ItemType order
    bool rewardLevel = false;
    bool canGetReward = false;
    // The base and overlay kinds on the board, in order of first occurrence in store order; every counter
    // is recorded as 5. The bubble tutorials read them.
    std::vector<int> usedSpecialNum_0;
    std::vector<int> usedSpecialNum_1;
};

struct ShooterLevelFields {
    int leftBubbleCount = 0;
    std::string leftBubbleCountLabel;
    int maxBubbleCount = 0;
    std::vector<int> levelBubbleColorNum;  // the level's start colours in order
    std::array<int, 2> bubbleColorNum{-1, -1};  // current and next bubble
};
