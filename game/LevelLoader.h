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

    // Level `num` from the level folder through CSVReader. `normalGameType`: the level is played in the
    // Normal game type, the only one that pays first-clear rewards. With the scene's `cellMaker`, the roof
    // colliders and the walls follow the level's width.
    static LevelSetResult LevelSet(int num, bool normalGameType, LevelFields& level, ShooterLevelFields& shooter,
                                   PoolManager& pool, CellMaker* cellMaker = nullptr);
    // The same from rows already read (the file name is only used in the log).
    static LevelSetResult LevelSetFromRows(int num, CsvRows rows, bool normalGameType, LevelFields& level,
                                           ShooterLevelFields& shooter, PoolManager& pool, CellMaker* cellMaker = nullptr);

    // The number of levels: inside the editor the level files of the shipped-data folder, else the
    // resources of the level folder less the level summary that lies among them.
    static int LevelCount();
    // Appends the records of the level summary named after `levelCount` ("LevelSummary_Editor" inside the
    // editor) to `levelSummaries`.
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
