#pragma once
// The level summary: the list of the levels that are hard, pay a first-clear reward or are wide
// (pixel-art), which the game reads at start-up instead of opening every level file. Written by an
// authoring command from the level files of a folder.
#include <string>
#include <string_view>
#include <vector>

#include "game/LevelData.h"

struct LevelSummaryReport {
    bool ok = false;
    std::string error;  // why nothing was written
    std::string name;   // "LevelSummary_320.csv" or "LevelSummary_Editor.csv"
    std::string path;
    int lastLevel = 0;
    int handled = 0;  // levels read: written + skipped
    int written = 0;  // levels listed
    int skipped = 0;  // normal, unrewarded, 11-column levels left out
};

class LevelFileSummary final {
public:
    LevelFileSummary() = delete;

    static constexpr std::string_view Header[] = {"LEVEL", "LEVEL_DIFFICULTY", "REWARD_COIN", "REWARD_ITEM",
                                                  "IS_LARGE_LEVEL"};

    // Summarises the level files of `dataFolder`/LevelData (or of its sub-folder `subFolderName`, a test
    // group's levels) into "LevelSummary_{last level}.csv" there, or with `summaryEditor` into
    // "LevelSummary_Editor.csv" in the main level folder. The last level is `lastLevel`, or, when that is
    // 0, the number of level files in the folder summarised (for the editor's copy, of the main folder); a
    // folder without level files is refused. The new file is written whole before the older numbered
    // summaries of its folder are deleted, so a failure leaves the old summary in place.
    static LevelSummaryReport SaveLevelSummary(const std::string& dataFolder, const std::string& subFolderName,
                                               bool summaryEditor, int lastLevel = 0);
    // Deletes the numbered summaries of the folder (with their ".meta" companions) but `keepName`;
    // "LevelSummary_Editor.csv" always stays.
    static void DeleteOldSummary(const std::string& folderPath, std::string_view keepName = {});

    // Normal, unrewarded levels of 11 columns are left out of the summary.
    static bool IsListed(const LevelData& level);
    static std::vector<std::string> Row(int levelNumber, const LevelData& level);
    // The level files of a folder ("LevelData_*.csv"), by name.
    static std::vector<std::string> LevelFiles(const std::string& folder);
};
