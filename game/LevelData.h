#pragma once
// One level as its data file holds it: the cells of the board and the level's numbers. The game reads it
// at every level start, the editor loads and saves it, the level summary lists a part of it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/CellCode.h"

struct LevelData {
    // The 16 columns of a level file, in file order.
    static constexpr std::array<std::string_view, 16> Columns = {
        "LEVEL",        "CELL",         "BUBBLE_COUNT", "BUBBLE_COLOR", "LEVEL_DIFFICULTY", "STAR_SCORE_0",
        "STAR_SCORE_1", "STAR_SCORE_2", "STAR_MAX",     "REWARD_COIN",  "REWARD_ITEM",      "ITEM",
        "GROUP_COLOR",  "MATCH_RATE",   "GRID_X",       "GRID_Y"};
    // The board's cell store has 64 columns and starts with 64 rows: no level may be larger.
    static constexpr int MaxGridSize = 64;
    // A level file without a size is a normal level of the editor's first preset.
    static constexpr int NormalWidth = 11;
    static constexpr int NormalHeight = 64;
    static constexpr int BoosterCount = 4;   // bomb, rainbow, lightning, laser
    static constexpr int ItemSlotCount = 5;  // the game reads five ITEM letters; the fifth has no booster
    static constexpr int MaxDifficulty = 3;  // 0 normal, 1 hard, 2 very hard, 3 super hard
    // The shots the top bar's label shows whole; the shipped levels give 7 to 102.
    static constexpr int MaxBubbleCount = 999;

    int level = 0;                   // LEVEL (the game ignores it; the file name tells the level)
    std::vector<CellCode> cells;     // CELL, row by row from the roof: code r * gridX + c
    int bubbleCount = 0;             // BUBBLE_COUNT: shots
    std::vector<int> launchColors;   // BUBBLE_COLOR after its leading "x": the shooter's first colours
    int levelDifficulty = 0;         // LEVEL_DIFFICULTY
    std::array<int, 3> starScore{};  // STAR_SCORE_0 .. STAR_SCORE_2
    int starMax = 0;                 // STAR_MAX: the score that fills the gauge
    int rewardCoin = 0;              // REWARD_COIN: coins of the first clear
    std::array<int, BoosterCount> rewardItem{};  // REWARD_ITEM after its "x": boosters of the first clear
    std::string item = "OOOOO";      // ITEM: 'O' usable, 'X' not, one letter per booster slot
    int groupColor = 0;              // GROUP_COLOR: the stage number shown as "STAGE No." (editor only)
    std::string matchRate = "1";     // MATCH_RATE: the mission rate 0 to 1, kept as written (editor only)
    bool hasGridSize = true;         // GRID_X and GRID_Y are in the file
    int gridX = NormalWidth;         // GRID_X: columns
    int gridY = NormalHeight;        // GRID_Y: rows

    // "LevelData_12" for level 12: the file and resource name without extension.
    static std::string FileName(int level);
    // The level number in a file name such as "LevelData_12.csv"; false when it is not a level file name.
    static bool LevelFromFileName(std::string_view name, int& level);

    bool IsPixelLevel() const { return gridX > NormalWidth; }
    bool IsItemUsable(int slot) const { return slot >= 0 && slot < static_cast<int>(item.size()) && item[slot] == 'O'; }
    bool IsRewardLevel() const;  // pays coins or boosters on the first clear
    // The cell at row, column; an empty cell beyond the codes of the file.
    CellCode CellAt(int row, int column) const;

    // BUBBLE_COLOR and REWARD_ITEM as the file spells them ("x0125", "x0010").
    std::string LaunchColorText() const;
    std::string RewardItemText() const;
    // The same texts read back; false (and nothing changed) for a text that is not of that form: "x" and
    // colour digits 0 to 5 (an empty text is an empty queue), "x" and four digits.
    bool SetLaunchColorText(std::string_view text);
    bool SetRewardItemText(std::string_view text);

    bool operator==(const LevelData&) const = default;
};
