#pragma once
// Loading a level into the cell store and the level fields (the game manager's LevelSet). A level file
// that cannot be played (missing, no data row, a malformed cell code or number, an unknown kind or colour,
// a size beyond the store's 64 x 64) is refused with the reason logged: the store and the fields are left
// as they were and the caller keeps the level from starting.
#include <string>
#include <vector>

#include "foundation/LevelSummary.h"
#include "game/LevelFields.h"

class CellMaker;
class PoolManager;

struct LevelSetResult {
    bool loaded = false;
    std::string error;           // why the level was refused
    int activeRoofColliders = 0; // roof colliders 0 to gridSizeX are active (one more than the columns)
};

class LevelLoader final {
public:
    LevelLoader() = delete;

    // Reads level `num`'s file from the level folder once and checks it whole; false, with the reason
    // naming the file (a missing file, a line whose quote never closes, a column and its value), when
    // the game cannot play it.
    static bool ReadLevelFile(int num, CsvRows& rows, std::string& error);

    // Level `num` from the level folder through CSVReader. `normalGameType`: the level is played in the
    // Normal game type, the only one that pays first-clear rewards. With the scene's `cellMaker`, the roof
    // colliders and the walls follow the level's width.
    static LevelSetResult LevelSet(int num, bool normalGameType, LevelFields& level, ShooterLevelFields& shooter,
                                   PoolManager& pool, CellMaker* cellMaker = nullptr);
    // The same from rows already read (the file name is only used in the log).
    static LevelSetResult LevelSetFromRows(int num, CsvRows rows, bool normalGameType, LevelFields& level,
                                           ShooterLevelFields& shooter, PoolManager& pool, CellMaker* cellMaker = nullptr);

    // What the level folder holds, by the files' names (inside the editor the folder in the shipped data,
    // else the one in the resources): the levels are the files "LevelData_{n}.csv", n from 1 and written
    // without leading zeros; the summaries the files "LevelSummary_{n}.csv". Any other file (a README, an
    // editor's backup) is neither.
    struct LevelFolder {
        std::vector<int> levels;     // sorted
        std::vector<int> summaries;  // the n of each summary, sorted
        int LastLevel() const { return levels.empty() ? 0 : levels.back(); }
        // The numbers from 1 to the last level that have no file.
        std::vector<int> Gaps() const;
    };
    static LevelFolder ScanLevelFolder();

    // The number of levels: the highest level number of the level folder's files. A number below it that
    // has no file is reported (that level cannot be played), and the levels after it stay playable.
    static int LevelCount();
    // Appends the records of the level summary to `levelSummaries`: "LevelSummary_Editor" inside the editor,
    // else the summary named after `levelCount`, or when there is none the level folder's summary of the
    // highest number (with a warning: its marks may not fit the levels).
    static void ReadLevelSummary(int levelCount, std::vector<LevelSummary>& levelSummaries);

    // The developer switches of the level count: inside the editor every level is open and every booster
    // stock is 99; elsewhere `allLevelOpen` opens every level and `itemUnlimited` fills the stocks.
    static void ApplyLevelCountSwitches(int levelCount, bool allLevelOpen, bool itemUnlimited);

    // The player's test group, drawn once and kept under "AB_TEST_GROUP": "A" unless test groups are on,
    // then "A", "B" or "C" by a uniform draw from 0 to `abTestMax` against the two shares.
    struct TestGroupDraw {
        bool activateABTest = false;
        float abTestMax = 99;
        float abTestPercentA = 33;
        float abTestPercentB = 33;
    };
    static std::string ABTestInit(const TestGroupDraw& draw);
    // The level folder for the group: its own folder only when test groups are on, outside the editor.
    static std::string LevelFolderFor(const std::string& abTestGroup, bool activateABTest);

    // Reseeds the random generator from the clock (the start of every level).
    static void LevelInitialize();
    static bool IsRewardLevel(const LevelFields& level, bool normalGameType);
};
