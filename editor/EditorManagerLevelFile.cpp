/*
 * Moves a level between the manager's fields and EditorLevelIO, and keeps the label colours,
 * toggles and size inputs in step with it. LoadData and GridChange call each other: when a file
 * needs another size, the grid is rebuilt and the load runs a second time. The folders must be set
 * before either a save or a load, by hand or by Awake.
 */
#include <algorithm>

#include "editor/EditorManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/CsvValue.h"
#include "foundation/Debug.h"

void EditorManager::Awake() {
    // Only empty folders are filled, so a folder set beforehand is kept.
    if (dataFolder.empty()) dataFolder = engine::Application::streamingAssetsPath();
    if (projectFolder.empty()) projectFolder = engine::Files::ParentPath(engine::Application::resourcesPath());
}

void EditorManager::ShowStatus(EditorStatus line) { status = std::move(line); }

bool EditorManager::DataSave() {
    EditorLevelForm form;
    form.dataInputField = dataInputField;
    form.levelDifficultty = levelDifficultty;
    form.itemData = itemData;
    form.rewardItemData = rewardItemData;
    form.sequenceBubbleNumber = sequenceBubbleNumber;
    form.cells = cellControlPool;
    form.gridSizeX = gridSizeX;
    form.gridSizeY = gridSizeY;
    EditorSaveResult result = EditorLevelIO::DataSave(dataFolder, form);
    ShowStatus(result.status);
    // After a failed save only the status line has changed; the level and its edited mark stay.
    if (!result.saved) return false;
    level = result.level;
    levelLabelColor = EditorStatusColor::Green;
    editedImageColor = EditorStatusColor::Green;
    levelEdit = false;
    return true;
}

void EditorManager::LoadData() {
    isPopupOn = true;
    EditorLoadResult result = EditorLevelIO::LoadData(dataFolder, level, dataInputField[0], gridSizeX, gridSizeY,
                                                      inputGridX, inputGridY, isManualChanged);
    ShowStatus(result.status);
    // Yellow holds for a missing or refused level; ApplyLoaded sets the colours anew for a loaded
    // one.
    levelLabelColor = EditorStatusColor::Yellow;
    editedImageColor = EditorStatusColor::Yellow;
    switch (result.outcome) {
        case EditorLoadResult::Outcome::Missing:
            // Only the cells are emptied; the fields and the grid size stay as they are.
            LevelClear();
            break;
        case EditorLoadResult::Outcome::Refused:
            break;
        case EditorLoadResult::Outcome::GridChange:
            // For a file that states 20 x 30 while the inputs show 11 x 64, the inputs become "20"
            // and "30", and the second load finds them equal and goes on to the cells.
            inputGridX = std::to_string(result.gridX);
            inputGridY = std::to_string(result.gridY);
            isPopupOn = false;
            GridChange(result.gridX, result.gridY);
            // The nested load has already set the status and lowered the popup flag.
            return;
        case EditorLoadResult::Outcome::Loaded:
            level = result.level;
            ApplyLoaded(result.form);
            break;
    }
    isPopupOn = false;
}

void EditorManager::ApplyLoaded(const EditorLevelForm& form) {
    // Field 0 is left out, as it holds the number the level was loaded by.
    for (int i = 1; i <= 8; ++i) dataInputField[i] = form.dataInputField[i];
    // The first character is skipped: "x0100" turns on toggle 1 only. A text that is too short
    // leaves the rest off.
    for (std::size_t i = 0; i < rewardItemToggle.size(); ++i)
        rewardItemToggle[i] = form.rewardItemData.size() > i + 1 && form.rewardItemData[i + 1] == '1';
    difficultyToggle.fill(false);
    levelDifficultty = form.levelDifficultty;
    // A difficulty outside the toggles leaves them all off, but the number itself is kept.
    if (levelDifficultty >= 0 && levelDifficultty < static_cast<int>(difficultyToggle.size()))
        difficultyToggle[levelDifficultty] = true;
    for (std::size_t i = 0; i < itemToggle.size(); ++i) itemToggle[i] = i < form.itemData.size() && form.itemData[i] == 'O';
    itemData = form.itemData;
    rewardItemData = form.rewardItemData;
    sequenceBubbleNumber = form.sequenceBubbleNumber;
    cellControlPool = form.cells;
    GridInfoReload();
    if (isManualChanged) {
        // The stored codes were re-flowed into the new size: the level counts as edited.
        levelEdit = true;
        levelLabelColor = EditorStatusColor::Yellow;
        editedImageColor = EditorStatusColor::Yellow;
    } else {
        levelEdit = false;
        levelLabelColor = EditorStatusColor::White;
        editedImageColor = EditorStatusColor::White;
        isManualChanged = false;
    }
}

void EditorManager::GridChange(int x, int y) {
    gridSizeX = x;
    gridSizeY = y;
    cellControlPool.assign(static_cast<std::size_t>(std::max(0, x) * std::max(0, y)), CellCode{});
    // Must come before LoadData, which compares these inputs with the file's size; old values
    // could ask for another change.
    GridInfoReload();
    LoadData();
}

void EditorManager::LevelClear() { std::fill(cellControlPool.begin(), cellControlPool.end(), CellCode{}); }

void EditorManager::GridInfoReload() {
    inputGridX = std::to_string(gridSizeX);
    inputGridY = std::to_string(gridSizeY);
    // 64 x 64 gives preset 1, and 20 x 30 gives kCustomGrid.
    if (gridSizeX == 11 && gridSizeY == 64) gridPresetToggle = 0;
    else if (gridSizeX == 64 && gridSizeY == 64) gridPresetToggle = 1;
    else if (gridSizeX == 100 && gridSizeY == 100) gridPresetToggle = 2;
    else gridPresetToggle = kCustomGrid;
}
