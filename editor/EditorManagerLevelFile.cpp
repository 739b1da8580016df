/*
 * Saves the edited level and loads one back, keeping the fields, the cell codes and the edited
 * state in step. Saving packs the members into a form for EditorLevelIO; loading branches on the
 * outcome it returns. A loaded form is copied into the members and redrawn, while a level of
 * another size first goes through the grid change, which then loads again.
 */
#include <algorithm>

#include "editor/EditorManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/CsvValue.h"
#include "foundation/Debug.h"

// Folders that were set beforehand are kept; only empty ones get the platform's paths.
void EditorManager::Awake() {
    if (dataFolder.empty()) dataFolder = engine::Application::streamingAssetsPath();
    if (projectFolder.empty()) projectFolder = engine::Files::ParentPath(engine::Application::resourcesPath());
    FitCellData();
}

bool EditorManager::DataSave() {
    FitCellData();
    EditorLevelForm form;
    form.dataInputField = dataInputField;
    form.levelDifficultty = levelDifficultty;
    form.itemData = itemData;
    form.rewardItemData = rewardItemData;
    form.sequenceBubbleNumber = sequenceBubbleNumber;
    form.cells = cellData;
    form.gridSizeX = gridSizeX;
    form.gridSizeY = gridSizeY;
    EditorSaveResult result = EditorLevelIO::DataSave(dataFolder, form);
    DebugLog(result.status);
    // A failed save leaves the level number, the colours and the edited mark as they were.
    if (!result.saved) return false;
    level = result.level;
    SetLabelColors(EditorStatusColor::Green);
    levelEdit = false;
    return true;
}

void EditorManager::LoadData() {
    isPopupOn = true;
    ClearTarget();
    FitCellData();
    EditorLoadResult result = EditorLevelIO::LoadData(dataFolder, level, dataInputField[0], gridSizeX, gridSizeY,
                                                      inputGridX, inputGridY, isManualChanged);
    SetLabelColors(EditorStatusColor::Yellow);
    switch (result.outcome) {
        case EditorLoadResult::Outcome::Missing:
            DebugLog(result.status);
            LevelClear();
            break;
        // A refused load keeps the present cells and fields.
        case EditorLoadResult::Outcome::Refused:
            DebugLog(result.status);
            break;
        case EditorLoadResult::Outcome::GridChange:
            inputGridX = std::to_string(result.gridX);
            inputGridY = std::to_string(result.gridY);
            // This load ends here, and GridChange starts another once the grid has the level's
            // size.
            isPopupOn = false;
            GridChange(result.gridX, result.gridY);
            return;
        case EditorLoadResult::Outcome::Loaded:
            level = result.level;
            ApplyLoaded(result.form);
            DebugLog(result.status);
            scrollValue = 0;
            break;
    }
    RefreshFields();
    isPopupOn = false;
}

void EditorManager::ApplyLoaded(const EditorLevelForm& form) {
    // Field 0 is skipped: it holds the text this load was asked for.
    for (int i = 1; i < kFieldCount; ++i) dataInputField[static_cast<std::size_t>(i)] = form.dataInputField[static_cast<std::size_t>(i)];
    // The reward string has a leading character, so toggle i reads position i + 1: "x101" switches
    // on toggles 0 and 2.
    for (std::size_t i = 0; i < rewardItemToggle.size(); ++i)
        rewardItemToggle[i] = form.rewardItemData.size() > i + 1 && form.rewardItemData[i + 1] == '1';
    difficultyToggle.fill(false);
    levelDifficultty = form.levelDifficultty;
    if (levelDifficultty >= 0 && levelDifficultty < static_cast<int>(difficultyToggle.size()))
        difficultyToggle[static_cast<std::size_t>(levelDifficultty)] = true;
    for (std::size_t i = 0; i < itemToggle.size(); ++i) itemToggle[i] = i < form.itemData.size() && form.itemData[i] == 'O';
    itemData = form.itemData;
    rewardItemData = form.rewardItemData;
    sequenceBubbleNumber = form.sequenceBubbleNumber;
    SequenceBubbleSet();
    cellData = form.cells;
    FitCellData();
    // Reload comes after cellData is filled and fitted, because it draws from those codes.
    Reload();
    if (isManualChanged) {
        // The stored codes were re-flowed into the new size: the level counts as edited.
        levelEdit = true;
        SetLabelColors(EditorStatusColor::Yellow);
    } else {
        levelEdit = false;
        SetLabelColors(EditorStatusColor::White);
        isManualChanged = false;
    }
}

// Resizing keeps codes by index, not by row and column, so a new width shifts them. An 11 by 64
// grid holds 704 codes.
void EditorManager::FitCellData() {
    const std::size_t cells = static_cast<std::size_t>(std::max(0, gridSizeX) * std::max(0, gridSizeY));
    if (cellData.size() != cells) cellData.resize(cells, CellCode{});
}

void EditorManager::SetLabelColors(EditorStatusColor color) {
    levelLabelColor = color;
    editedImageColor = color;
    RefreshFields();
}
