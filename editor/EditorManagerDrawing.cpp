// The drawing step: which cells the brush covers (pen, bucket, line, copy), their outlines, and what the
// mouse buttons do to them; the tool change and the counters of bubbles by kind and colour.
#include <algorithm>

#include "editor/CellControl_Editor.h"
#include "editor/CellMaker_Editor.h"
#include "editor/EditorManager.h"
#include "editor/RefManager_Editor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"

namespace {

constexpr float kPointProbe = 0.001f;   // a brush position of a brush of several
constexpr float kCentreProbe = 0.0866f; // the brush's centre alone, and the line

bool LeftShift() { return engine::Input::GetKey(engine::KeyCode::LeftShift); }

// A button held, or pressed this frame: a quick click may go down and up within one frame.
bool Held(int button) { return engine::Input::GetMouseButton(button) || engine::Input::GetMouseButtonDown(button); }

}  // namespace

// The point is turned into the cell box's local space first, so the lookup keeps matching the
// cells when the box is moved or scaled. The grid index is also the index into cellControlPool;
// null comes back for a point on no cell, for a missing box, and for an index past the pool, which
// can happen when the pool holds fewer cells than gridSizeX times gridSizeY.
CellControl_Editor* EditorManager::CellUnder(engine::Vector2 world, float radius) const {
    const CellMaker_Editor* maker = cellMaker.Get();
    const engine::GameObject* box = maker ? maker->cellBox.Get() : nullptr;
    if (!box || cellControlPool.empty()) return nullptr;
    const engine::Vector3 local = box->transform()->InverseTransformPoint({world.x, world.y, 0});
    const int index = EditorGrid::CellAt({local.x, local.y}, gridSizeX, gridSizeY, radius);
    if (index == EditorGrid::noCell || index >= static_cast<int>(cellControlPool.size())) return nullptr;
    return cellControlPool[static_cast<std::size_t>(index)];
}

// The marked cells are reached through the target list, so this has to run before SetTargets or
// ClearTarget replaces that list.
void EditorManager::ClearBucketMarks() {
    for (CellControl_Editor* cell : targetCellControlPool)
        if (cell) cell->colorPopAdded = false;
}

// Unlike SetTargets, this also forgets the centre and both ends of the line, so a line being
// pulled is given up.
void EditorManager::ClearTarget() {
    for (CellControl_Editor* cell : targetCellControlPool)
        if (cell && cell->IsAlive()) cell->ShowCursorLine(false);
    targetCellControlPool.clear();
    targetCenterCellControl = nullptr;
    lineStartCell = nullptr;
    lineEndCell = nullptr;
}

// Only the old outlines are switched off here; TargetCellCheck switches on the new ones once its
// list is complete. The line's start is left alone, which lets it outlive the rebuild of the list
// on every pass.
void EditorManager::SetTargets(std::vector<CellControl_Editor*> cells) {
    for (CellControl_Editor* cell : targetCellControlPool)
        if (cell && cell->IsAlive()) cell->ShowCursorLine(false);
    targetCellControlPool = std::move(cells);
}

// Runs in two stages: the current tool rebuilds the target list from the pointer, then the mouse
// buttons act on that list. While a popup is on, the targets are dropped and no button is read, so
// a click meant for the popup cannot paint.
void EditorManager::TargetCellCheck(engine::Vector2 pointerWorld) {
    if (isPopupOn) {
        ClearBucketMarks();
        ClearTarget();
        return;
    }
    const float centreRadius = currentTool == DrawingTool::LINE || palette.currentCursorCount <= 1 ? kCentreProbe : kPointProbe;
    switch (currentTool) {
        case DrawingTool::BUCKET: {
            CellControl_Editor* under = CellUnder(pointerWorld, kPointProbe);
            if (!under) {
                ClearBucketMarks();
                SetTargets({});
                // Without the null centre, coming back to the same cell would look like no change
                // and the region would stay empty.
                targetCenterCellControl = nullptr;
            } else if (under != targetCenterCellControl.Get()) {
                // The region is worked out again only when the pointer enters another cell.
                ClearBucketMarks();
                // FindSameCells runs before SetTargets swaps the list, so the old marks have to be
                // gone by this point.
                SetTargets(under->FindSameCells(under->GetCellData()));
                targetCenterCellControl = under;
            }
            break;
        }
        case DrawingTool::LINE: {
            ClearBucketMarks();
            SetTargets({});
            targetCenterCellControl = nullptr;
            if (CellControl_Editor* under = CellUnder(pointerWorld, kCentreProbe)) {
                targetCellControlPool.push_back(under);
                targetCenterCellControl = under;
            }
            // The line is aimed at the pointer's position, not at the cell under it, so it can
            // still have targets when the pointer is on no cell.
            if (lineStartCell) RefreshLineTarget(pointerWorld);
            break;
        }
        case DrawingTool::PEN:
        case DrawingTool::COPY: {
            ClearBucketMarks();
            SetTargets({});
            targetCenterCellControl = nullptr;
            if (palette.currentCursorCount > 1) {
                // Each brush position that is on looks up its own cell. Positions hanging over the
                // grid's edge find none and are skipped, and two positions landing in one cell add
                // it once.
                for (int i = 0; i < EditorPalette::brushPositions; ++i) {
                    if (!palette.cursorOn[static_cast<std::size_t>(i)]) continue;
                    CellControl_Editor* cell = CellUnder(pointerWorld + cursorOffsets[static_cast<std::size_t>(i)], kPointProbe);
                    if (!cell) continue;
                    if (std::find(targetCellControlPool.begin(), targetCellControlPool.end(), cell) == targetCellControlPool.end())
                        targetCellControlPool.push_back(cell);
                    // The centre is set only if the brush's middle position is on and over a cell;
                    // otherwise a copy has no source and does nothing.
                    if (i == EditorPalette::centerCursorIndex) targetCenterCellControl = cell;
                }
            } else if (CellControl_Editor* under = CellUnder(pointerWorld, centreRadius)) {
                targetCellControlPool.push_back(under);
                targetCenterCellControl = under;
            }
            break;
        }
    }
    for (CellControl_Editor* cell : targetCellControlPool) cell->ShowCursorLine(true);

    // The buttons.
    if (currentTool != DrawingTool::LINE) {
        // Held is true on every pass while the button is down, so dragging paints or erases
        // continuously. With both buttons down the left one wins.
        if (Held(0)) {
            // Ends left over from a line empty the target list here, so nothing is drawn on this
            // pass.
            if (lineStartCell || lineEndCell) ClearTarget();
            // Copying only changes the palette, so it returns before the cells are recounted.
            if (currentTool == DrawingTool::COPY || LeftShift()) {
                CopyCell(targetCenterCellControl.Get());
                return;
            }
            if (!targetCellControlPool.empty()) DrawCell();
        } else if (Held(1)) {
            EraseCell();
        } else {
            return;
        }
        DisplaySet();
        return;
    }
    // Either button starts a line; the one released later decides between drawing and erasing. A
    // press on no cell is ignored.
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1)) {
        if (!targetCenterCellControl) return;
        if (!LeftShift()) {
            lineStartCell = targetCenterCellControl;
        } else {
            // With no start cell, the release after a Shift click finds no line to draw.
            lineStartCell = lineEndCell = nullptr;
            CopyCell(targetCenterCellControl.Get());
        }
        return;
    }
    const bool leftUp = engine::Input::GetMouseButtonUp(0);
    const bool rightUp = engine::Input::GetMouseButtonUp(1);
    if (!leftUp && !rightUp) return;
    if (lineStartCell && !targetCellControlPool.empty()) {
        lineEndCell = targetCenterCellControl;
        if (leftUp) DrawCell();
        else EraseCell();
        DisplaySet();
    }
    // The line is finished or was never started; either way the next press begins afresh.
    ClearTarget();
}

// Adds the cells between the start and the pointer to the cell already found under the pointer,
// hence the search for duplicates. Nothing is added when the start cell or the cell box is gone.
void EditorManager::RefreshLineTarget(engine::Vector2 pointerWorld) {
    CellControl_Editor* start = lineStartCell.Get();
    const CellMaker_Editor* maker = cellMaker.Get();
    const engine::GameObject* box = maker ? maker->cellBox.Get() : nullptr;
    if (!start || !box) return;
    const engine::Vector3 local = box->transform()->InverseTransformPoint({pointerWorld.x, pointerWorld.y, 0});
    for (int index : EditorGrid::LineCells(start->cellNumber, {local.x, local.y}, gridSizeX, gridSizeY)) {
        if (index >= static_cast<int>(cellControlPool.size())) continue;
        CellControl_Editor* cell = cellControlPool[static_cast<std::size_t>(index)];
        if (std::find(targetCellControlPool.begin(), targetCellControlPool.end(), cell) == targetCellControlPool.end())
            targetCellControlPool.push_back(cell);
    }
}

// The stroke goes into both the cell and cellData, so the picture and the codes agree. FitCellData
// comes before the indexed write because it gives the vector its full size.
void EditorManager::DrawOneCell(CellControl_Editor* cell) {
    if (!cell) return;
    const CellCode stroke = palette.Stroke();
    cell->SetStoredCode(stroke);
    cell->CellSet();
    FitCellData();
    if (cell->cellNumber >= 0 && cell->cellNumber < static_cast<int>(cellData.size()))
        cellData[static_cast<std::size_t>(cell->cellNumber)] = stroke;
}

// Marks the level as edited once for the whole stroke; the counters are left to the caller, which
// runs DisplaySet afterwards.
void EditorManager::DrawCell() {
    if (currentTool == DrawingTool::COPY || targetCellControlPool.empty()) return;
    for (CellControl_Editor* cell : targetCellControlPool) DrawOneCell(cell);
    MarkEdited();
}

// Erased cells get a default CellCode in cellData. An empty target list returns early, so a right
// click off the grid does not mark the level as edited.
void EditorManager::EraseCell() {
    if (currentTool == DrawingTool::COPY || targetCellControlPool.empty()) return;
    FitCellData();
    for (CellControl_Editor* cell : targetCellControlPool) {
        cell->CellReset();
        if (cell->cellNumber >= 0 && cell->cellNumber < static_cast<int>(cellData.size()))
            cellData[static_cast<std::size_t>(cell->cellNumber)] = CellCode{};
    }
    MarkEdited();
}

// Choosing the current tool again changes nothing. The other tools work from a single cell, so
// leaving the pen shrinks the brush, and dropping the line's ends keeps a half-pulled line from
// reaching the next tool. The palette is redrawn last so that it shows both changes.
void EditorManager::SelectTool(DrawingTool newTool) {
    if (newTool == currentTool) return;
    currentTool = newTool;
    if (RefManager_Editor* refs = RefManager_Editor::Instance()) refs->currentTool = newTool;
    Debug::Log("currentTool : {0}", std::string(DrawingToolName(newTool)));
    if (newTool != DrawingTool::PEN) palette.ReduceBrushToCentre();
    lineStartCell = lineEndCell = nullptr;
    RefreshPalette();
}

// When the pool and cellData have the same size, the cells are the source and their codes
// overwrite cellData; any new codes must therefore be in the cells before this is called. With
// other sizes, such as no cells at all, cellData is counted as it stands.
void EditorManager::DisplaySet() {
    FitCellData();
    if (cellControlPool.size() == cellData.size())
        for (std::size_t i = 0; i < cellData.size(); ++i) cellData[i] = cellControlPool[i]->StoredCode();
    displayCount.fill(0);
    const int duet = static_cast<int>(BaseSpecialType::duet);
    for (const CellCode& stored : cellData) {
        const CellCode code = EditorGrid::CompareCode(stored);
        if (!code.bubbleOn) continue;
        // Slot 0 is the total, 1 the bubbles without a base kind, 2 those with one, and 3 to 8 the
        // colours 0 to 5. A duet of colours 1 and 4 adds one to slots 2, 4 and 7.
        auto colour = [this](int c) {
            if (c >= 0 && c < 6) ++displayCount[static_cast<std::size_t>(3 + c)];
        };
        if (code.baseKind == -1) {
            ++displayCount[1];
            colour(code.color0);
        } else {
            ++displayCount[2];
            if (code.baseKind == duet) {
                colour(code.color0);
                colour(code.color1);
            }
        }
    }
    // The total is built from the two kinds, not from the colours, so a duet counts as one bubble.
    displayCount[0] = displayCount[1] + displayCount[2];
    for (std::size_t i = 0; i < displayText.size(); ++i)
        if (engine::Text* label = displayText[i].Get()) label->text = std::to_string(displayCount[i]);
}

void EditorManager::AllCellSet() {
    for (CellControl_Editor* cell : cellControlPool) cell->CellSet();
}

// The cells are reset before DisplaySet, which would otherwise copy their old codes back over the
// cleared cellData.
void EditorManager::LevelClear() {
    for (CellControl_Editor* cell : cellControlPool) cell->CellReset();
    cellData.assign(static_cast<std::size_t>(std::max(0, gridSizeX) * std::max(0, gridSizeY)), CellCode{});
    DisplaySet();
}
