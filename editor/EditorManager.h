#pragma once
// The level editor's manager: the level's fields, the grid's cells and size, the status line, and the
// operations on level files: save and load of the level being edited, and the authoring commands that
// write level summaries and copy level files into the project's resources. The file work is done by
// EditorLevelIO, LevelFileSummary and LevelFileResources, so that it runs headless; the editor scene binds
// its inputs, toggles and labels to these fields.
#include <array>
#include <string>
#include <vector>

#include "editor/EditorLevelIO.h"
#include "editor/LevelFileSummary.h"
#include "engine/core/Component.h"
#include "game/CellCode.h"

class EditorManager final : public engine::Component {
public:
    // The grid presets of the size toggles: 11 x 64, 64 x 64, 100 x 100; anything else is custom.
    static constexpr int kCustomGrid = -1;

    // Folders: the authoring project's shipped-data folder (its LevelData holds the level files the editor
    // saves) and the project folder whose Resources/LevelData the shipped game reads.
    std::string dataFolder;
    std::string projectFolder;

    // The nine level fields: 0 level, 1 shots, 2-4 star scores, 5 STAR_MAX, 6 REWARD_COIN,
    // 7 "STAGE No." (GROUP_COLOR), 8 "Mission Rate" (MATCH_RATE).
    std::array<std::string, 9> dataInputField;
    std::vector<std::string> editorOnlyDataInputField = std::vector<std::string>(1);
    int level = 0;
    int lastLevel = 0;
    int levelDifficultty = 0;
    std::string itemData = "OOOOO";
    std::string rewardItemData = "x0000";
    std::vector<int> sequenceBubbleNumber;  // the launch queue
    std::array<bool, 4> difficultyToggle{true, false, false, false};
    std::array<bool, 5> itemToggle{true, true, true, true, true};
    std::array<bool, 4> rewardItemToggle{};
    // The editor cells' stored values in grid order: gridSizeX * gridSizeY of them.
    std::vector<CellCode> cellControlPool;
    int gridSizeX = 11;
    int gridSizeY = 64;
    std::string inputGridX = "11";
    std::string inputGridY = "64";
    int gridPresetToggle = 0;  // the preset toggle that is on, or kCustomGrid
    bool isManualChanged = false;
    bool levelEdit = false;
    bool isPopupOn = false;
    EditorStatusColor levelLabelColor = EditorStatusColor::White;
    EditorStatusColor editedImageColor = EditorStatusColor::White;
    EditorStatus status;  // the status line

    void Awake() override;

    // Save of the level in the level field, after the checks of the fields; the status line tells how it went.
    bool DataSave();
    // Load of level `level` into the fields and the grid.
    void LoadData();
    // The grid becomes `x` by `y` empty cells; when it is ready the level is loaded again.
    void GridChange(int x, int y);
    // Every cell empty.
    void LevelClear();
    // The size inputs and the size toggles from the grid.
    void GridInfoReload();

    // Authoring commands.
    LevelSummaryReport SaveLevelSummary(const std::string& subFolderName, bool summaryEditor);
    void DeleteOldSummary(const std::string& folderPath);
    bool CopyToResources(const std::string& fileName, const std::string& subFolderName);
    bool ClearResources();
    void SetLastLevel();

private:
    void ShowStatus(EditorStatus line);
    void ApplyLoaded(const EditorLevelForm& form);
};
