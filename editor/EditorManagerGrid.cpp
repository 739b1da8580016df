// The grid's size (presets, the size button with its question, the rebuild), the redraw of every cell from
// the codes, and the camera over the grid.
#include <algorithm>
#include <cmath>

#include "editor/CellControl_Editor.h"
#include "editor/CellMaker_Editor.h"
#include "editor/EditorManager.h"
#include "editor/EditorMessages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/CsvValue.h"
#include "foundation/Format.h"

namespace {

// Width and height of each preset; the position in this table is the number of its toggle.
constexpr std::array<std::array<int, 2>, 3> kPresets = {{{11, 64}, {64, 64}, {100, 100}}};

}  // namespace

// The call for a toggle being switched off is ignored. Choosing a preset only fills in the two
// inputs; the grid keeps its size until the change is requested.
void EditorManager::GridPreset(int preset, bool isOn) {
    if (!isOn || preset < 0 || preset >= static_cast<int>(kPresets.size())) return;
    inputGridX = std::to_string(kPresets[static_cast<std::size_t>(preset)][0]);
    inputGridY = std::to_string(kPresets[static_cast<std::size_t>(preset)][1]);
    gridPresetToggle = preset;
    // Set without notifying, so the filled-in numbers are not taken for typing, which would switch
    // the choice to custom.
    if (engine::InputField* x = inputGridXField.Get()) x->SetTextWithoutNotify(inputGridX);
    if (engine::InputField* y = inputGridYField.Get()) y->SetTextWithoutNotify(inputGridY);
}

void EditorManager::GridCustomChanged() {
    gridPresetToggle = kCustomGrid;
    if (engine::Toggle* custom = gridCustomToggle.Get()) custom->SetIsOnWithoutNotify(true);
    for (auto& preset : gridPresetToggleView)
        if (engine::Toggle* toggle = preset.Get()) toggle->SetIsOnWithoutNotify(false);
}

// The text is kept as typed, even if it is half a number; it is parsed and checked when the size
// change is asked for.
void EditorManager::OnGridInputChanged() {
    if (engine::InputField* x = inputGridXField.Get()) inputGridX = x->text();
    if (engine::InputField* y = inputGridYField.Get()) inputGridY = y->text();
    GridCustomChanged();
}

// The checks run from cheap to costly: empty or unreadable text is ignored silently, a size out of
// range or equal to the present one gets a message, and only then is a rebuild considered.
void EditorManager::GridChangeAsk() {
    if (inputGridX.empty() || inputGridY.empty()) return;
    int x = 0, y = 0;
    if (!CsvValue::TryParseInt(inputGridX, x) || !CsvValue::TryParseInt(inputGridY, y)) return;
    if (x < EditorGrid::minSize || x > EditorGrid::maxSize || y < EditorGrid::minSize || y > EditorGrid::maxSize) {
        DebugLog(EditorGrid::SizeRangeMessage());
        return;
    }
    if (x == gridSizeX && y == gridSizeY) {
        DebugLog(EditorStatus::White(EditorMessages::SameSize));
        return;
    }
    // With unsaved edits the question window opens and nothing else changes; the inputs keep the
    // wanted size for the answer.
    if (levelEdit) {
        TogglePopup(true);
        ShowWindow(gridAskWindow, true);
        return;
    }
    // Set before the rebuild because the load at its end passes this flag on and ApplyLoaded then
    // counts the level as edited.
    isManualChanged = true;
    GridChange();
}

void EditorManager::GridChange() {
    int x = gridSizeX, y = gridSizeY;
    CsvValue::TryParseInt(inputGridX, x);
    CsvValue::TryParseInt(inputGridY, y);
    GridChange(x, y);
}

// The size is written into the inputs because CO_GridChange takes no arguments and reads it back
// from there.
void EditorManager::GridChange(int x, int y) {
    inputGridX = std::to_string(x);
    inputGridY = std::to_string(y);
    if (!cellMaker) {
        // No grid of cells to build: the codes alone take the new size.
        gridSizeX = x;
        gridSizeY = y;
        cellData.assign(static_cast<std::size_t>(std::max(0, x) * std::max(0, y)), CellCode{});
        GridInfoReload();
        LevelSet();
        LoadData();
        return;
    }
    // A rebuild still running is stopped first, so two of them never work on the same cells.
    StopCoroutine(ieGridChange);
    ieGridChange = StartCoroutine(CO_GridChange());
}

// Builds the cells over several frames, then loads the level into them. The order matters: the
// camera needs the finished pool's last cell, and LoadData needs cells to receive the codes.
engine::Routine EditorManager::CO_GridChange() {
    TogglePopup(true);
    int x = gridSizeX, y = gridSizeY;
    CsvValue::TryParseInt(inputGridX, x);
    CsvValue::TryParseInt(inputGridY, y);
    DebugLog({EditorMessages::GridBuilding, EditorStatusColor::Green, true});
    // Gives the building message a frame to appear before the work starts.
    co_await engine::WaitFrame{};
    CellMaker_Editor* maker = cellMaker.Get();
    if (!maker) co_return;
    maker->CreateGrid(x, y);
    // Starting at -1 lets 0 percent be reported too. After that a message is written only when the
    // rounded number changes: 0.426 gives 43, and 0.431 stays silent.
    int shown = -1;
    while (maker->isLoading) {
        const int percent = static_cast<int>(std::lround(maker->loadingPercent * 100));
        if (percent != shown) {
            shown = percent;
            DebugLog({Format(EditorMessages::GridBuildingPercent, percent), EditorStatusColor::Green, true});
        }
        co_await engine::WaitFrame{};
    }
    FitCellData();
    SetCameraBottomCell();
    LevelSet();
    LoadData();
    TogglePopup(false);
    PreloadGameScene();
}

// Goes the opposite way from GridPreset: the real size fills the inputs and picks the toggle. 64
// by 64 selects preset 1, while 20 by 30 matches none and leaves the custom toggle on.
void EditorManager::GridInfoReload() {
    inputGridX = std::to_string(gridSizeX);
    inputGridY = std::to_string(gridSizeY);
    gridPresetToggle = kCustomGrid;
    for (std::size_t i = 0; i < kPresets.size(); ++i)
        if (gridSizeX == kPresets[i][0] && gridSizeY == kPresets[i][1]) gridPresetToggle = static_cast<int>(i);
    if (engine::InputField* field = inputGridXField.Get()) field->SetTextWithoutNotify(inputGridX);
    if (engine::InputField* field = inputGridYField.Get()) field->SetTextWithoutNotify(inputGridY);
    for (std::size_t i = 0; i < gridPresetToggleView.size(); ++i)
        if (engine::Toggle* toggle = gridPresetToggleView[i].Get()) toggle->SetIsOnWithoutNotify(gridPresetToggle == static_cast<int>(i));
    if (engine::Toggle* custom = gridCustomToggle.Get()) custom->SetIsOnWithoutNotify(gridPresetToggle == kCustomGrid);
}

// Pushes cellData into the cells, resetting each one first so that nothing of its previous content
// remains. DisplaySet has to follow the loop, because it reads the codes back from the cells and
// would otherwise overwrite cellData with the old ones.
void EditorManager::Reload() {
    FitCellData();
    for (std::size_t i = 0; i < cellControlPool.size(); ++i) {
        CellControl_Editor* cell = cellControlPool[i];
        cell->CellReset();
        if (i < cellData.size()) {
            cell->SetStoredCode(cellData[i]);
            cell->CellSet();
        }
    }
    if (CellMaker_Editor* maker = cellMaker.Get()) maker->CameraSet(gridSizeX);
    SetCameraBottomCell();
    DisplaySet();
    GridInfoReload();
}

// The last cell of the pool stands for the grid's bottom. With the camera starting at 5 and that
// cell at -15, the distance is 20. An empty pool leaves the former distance in place.
void EditorManager::SetCameraBottomCell() {
    if (cellControlPool.empty() || !cellControlPool.back()) return;
    cameraBottomCellY = cameraPosYInit - cellControlPool.back()->transform()->position().y;
}

void EditorManager::SetResolution() {
    scrollValue = std::clamp(scrollValue, 0.0f, 1.0f);
    cameraPosX = cameraPosXInit;
    cameraPosY = std::min(cameraPosYInit, cameraPosYInit - scrollValue * cameraBottomCellY);
    if (engine::Camera* camera = _camera.Get()) {
        camera->transform()->localPosition = {cameraPosX, cameraPosY, -10};
        camera->orthographicSize = cameraSize;
    }
    if (engine::Image* thumb = scrollThumb.Get()) {
        // The thumb runs down its track as the view goes down the grid.
        auto* rect = dynamic_cast<engine::RectTransform*>(thumb->transform());
        if (rect) {
            // Anchors and pivot share one height, so the thumb's top edge meets the track's top at
            // 0 and its bottom edge meets the track's bottom at 1, without leaving the track.
            rect->anchorMin = {0, 1 - scrollValue};
            rect->anchorMax = {1, 1 - scrollValue};
            rect->pivot = {0.5f, 1 - scrollValue};
            rect->anchoredPosition = {0, 0};
        }
    }
}
