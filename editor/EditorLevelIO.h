#pragma once
// The editor's save and load of a level data file (EditorManager.DataSave and EditorManager.LoadData):
// the checks of the level's numbers with the status messages the author sees, the file written whole or
// not at all, and a loaded file turned back into the editor's fields and cells. Free of the editor scene,
// so that it runs headless; the scene's EditorManager shows the status and applies the fields.
#include <array>
#include <string>
#include <vector>

#include "editor/EditorStatus.h"
#include "game/CellCode.h"
#include "game/LevelData.h"


// What the editor's fields and grid hold.
struct EditorLevelForm {
    // The nine level fields: 0 level, 1 shots, 2-4 star scores, 5 STAR_MAX, 6 REWARD_COIN,
    // 7 GROUP_COLOR ("STAGE No."), 8 MATCH_RATE ("Mission Rate").
    std::array<std::string, 9> dataInputField;
    int levelDifficultty = 0;
    std::string itemData = "OOOOO";
    std::string rewardItemData = "x0000";
    std::vector<int> sequenceBubbleNumber;  // the launch queue
    std::vector<CellCode> cells;            // the editor cells in grid order, gridSizeX * gridSizeY of them
    int gridSizeX = LevelData::NormalWidth;  // the grid's real size
    int gridSizeY = LevelData::NormalHeight;
};

struct EditorSaveResult {
    bool saved = false;
    EditorStatus status;  // the line left on the status label
    int level = 0;
    std::string path;
};

struct EditorLoadResult {
    enum class Outcome {
        Loaded,      // `form` holds the level; the grid keeps its size
        Missing,     // no file for the level: an empty grid, ready to be drawn
        Refused,     // the level field is empty or below 1, or the file cannot be read
        GridChange,  // the file needs a grid of `gridX` x `gridY`: rebuild it, then load again
    };
    Outcome outcome = Outcome::Refused;
    EditorStatus status;
    int level = 0;
    std::string path;
    EditorLevelForm form;  // Loaded: every field, the cells padded or cut to the grid; Missing: empty cells
    int gridX = 0;         // GridChange: the size the file asks for
    int gridY = 0;
};

class EditorLevelIO final {
public:
    EditorLevelIO() = delete;

    // "{shippedDataFolder}/LevelData/LevelData_{level}.csv"
    static std::string LevelPath(const std::string& shippedDataFolder, int level);

    // Checks the fields in the editor's order (the first failure is the message, nothing is written), then
    // writes the level of the level field with the grid's real size.
    static EditorSaveResult DataSave(const std::string& shippedDataFolder, const EditorLevelForm& form);

    // Loads level `level` (the number EditorManager.LevelSet took from `levelFieldText`) into a form for a
    // grid of `gridSizeX` x `gridSizeY` whose size inputs show `inputGridX` and `inputGridY`. After a
    // manual size change the stored codes are re-flowed into the present grid instead.
    static EditorLoadResult LoadData(const std::string& shippedDataFolder, int level, const std::string& levelFieldText,
                                     int gridSizeX, int gridSizeY, const std::string& inputGridX,
                                     const std::string& inputGridY, bool isManualChanged);
};
