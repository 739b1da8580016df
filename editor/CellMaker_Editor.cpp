/*
 * Creates, resizes and lays out the editor's cells and row labels, and keeps the camera suited to
 * the grid's width. The editor's pool is the shared state: a cell's index there is its number, its
 * place and the index of its code in cellData. CreateGrid rebuilds everything in a coroutine,
 * while inserts and deletes first rewrite the codes, then add or drop cells at the right or bottom
 * end, and finally reload. Changes to the pool, the grid sizes and the codes must therefore stay
 * in step.
 */
#include "editor/CellMaker_Editor.h"

#include <algorithm>

#include "editor/CellControl_Editor.h"
#include "editor/EditorManager.h"
#include "editor/EditorMessages.h"
#include "editor/EditorStatic.h"
#include "editor/RowNumLabel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"

namespace {

constexpr float kRowLabelXNarrow = -6.2f;
constexpr int kNarrowWidth = 12;

bool ValidDirection(int direction) { return direction >= 0 && direction <= 3; }

}  // namespace

void CellMaker_Editor::CreateGrid(int gridX, int gridY) {
    Debug::Log("{0} x {1}", gridX, gridY);
    // A build still waiting for its next frame is stopped first; otherwise it would go on adding
    // its cells to the new grid's pool.
    StopAllCoroutines();
    StartCoroutine(Co_CreateGrid(gridX, gridY));
}

// Each wait is guarded by isAsync, so a small grid is finished in one go without giving up a
// frame. With the default limit, 100 x 50 is 5000 cells and runs at once, while 100 x 51 is spread
// over frames.
engine::Routine CellMaker_Editor::Co_CreateGrid(int gridX, int gridY) {
    isLoading = true;
    loadingPercent = 0;
    cellNumbering = 0;
    isAsync = gridX * gridY > syncLoadMax;
    EditorManager* editor = editorManager.Get();
    if (isAsync) co_await engine::WaitFrame{};

    CameraSet(gridX);
    // Both boxes stay at the origin during the build; PlaceBoxes moves them to their final place
    // at the end. Cells and labels use local positions, so they move along.
    if (engine::GameObject* box = cellBox.Get()) box->transform()->SetPosition({0, 0, 0});
    if (engine::GameObject* box = rowNumBox.Get()) box->transform()->SetPosition({0, 0, 0});
    if (editor)
        for (CellControl_Editor* cell : editor->cellControlPool)
            if (cell && cell->IsAlive()) engine::GameObject::Destroy(cell->gameObject());
    if (isAsync) {
        loadingPercent = loadStep1;
        co_await engine::WaitFrame{};
    }
    for (auto& label : listNumber)
        if (engine::GameObject* object = label.Get()) engine::GameObject::Destroy(object);
    if (isAsync) {
        loadingPercent = loadStep1 + loadStep2;
        co_await engine::WaitFrame{};
    }
    // The manager is looked up again because frames may have passed since the last look. The pool
    // is emptied and the sizes are set before the first CreateCell, which appends to that pool and
    // links neighbours by those sizes.
    editor = editorManager.Get();
    if (editor) {
        editor->cellControlPool.clear();
        editor->gridSizeX = gridX;
        editor->gridSizeY = gridY;
    }
    listNumber.clear();

    // Two rows a pass, from the roof down, each from its left end: pool order is the level file's order.
    const int pairs = gridY / 2;
    // Seven rows give three passes for rows 0 to 5; the odd last row is added after the loop.
    for (int p = 0; p < pairs; ++p) {
        // With syncLines at 10, a frame is given up before every fifth pass, the first included.
        // Half of syncLines is the divisor, so it must be at least 2 for a large grid.
        if (isAsync && p % (syncLines / 2) == 0) {
            // The two clearing steps account for the first 0.2 and the rows for the other 0.8:
            // pass 5 of 50 reports 0.2 + 0.8 * 5 / 50 = 0.28.
            loadingPercent = std::min(1.0f, loadStep1 + loadStep2 + loadStep3 * static_cast<float>(p) / static_cast<float>(pairs));
            co_await engine::WaitFrame{};
        }
        for (int row = 2 * p; row <= 2 * p + 1; ++row)
            for (int column = 0; column < gridX; ++column) CreateCell(EditorGrid::CellPosition(row * gridX + column, gridX), true, -1);
    }
    if (gridY % 2 != 0) {
        if (isAsync) co_await engine::WaitFrame{};
        for (int column = 0; column < gridX; ++column)
            CreateCell(EditorGrid::CellPosition((gridY - 1) * gridX + column, gridX), true, -1);
    }
    if (isAsync) {
        loadingPercent = 1;
        co_await engine::WaitFrame{};
    }
    firstCellPosition = EditorGrid::CellPosition(0, gridX);
    lastCellPosition = EditorGrid::CellPosition(gridX * gridY - 1, gridX);
    for (int row = 0; row < gridY; ++row) CreateRowNum(gridX, row, -1);
    PlaceBoxes(gridX);
    if (editor = editorManager.Get(); editor) {
        editor->FitCellData();
        // When a cell was created, the cells after it were not in the pool yet, so its links to
        // the right and below were empty. This second pass fills them in.
        for (CellControl_Editor* cell : editor->cellControlPool) cell->AroundCellSet();
        editor->SetResolution();
    }
    loadingPercent = 1;
    isLoading = false;
    if (isAsync) co_await engine::WaitFrame{};
}

// The new cell takes its number and name from cellNumbering, not from newIndex, so a caller that
// inserts in the middle must set cellNumbering to match. A negative newIndex, or one at or past
// the end of the pool, appends.
CellControl_Editor* CellMaker_Editor::CreateCell(engine::Vector2 position, bool isLocalPosition, int newIndex) {
    engine::GameObject* object = engine::Templates::Instantiate(cellPrefab, cellBox.Get());
    if (!object) object = engine::GameObject::Create("Cell", cellBox.Get());
    auto* cell = object->GetComponent<CellControl_Editor>();
    if (!cell) cell = object->AddComponent<CellControl_Editor>();
    object->name = Format(EditorStatic::cellNameFormat, cellNumbering);
    if (isLocalPosition) object->transform()->localPosition = {position.x, position.y, 0};
    else object->transform()->SetPosition({position.x, position.y, 0});
    cell->cellNumber = cellNumbering;
    cell->editorManager = editorManager;
    if (EditorManager* editor = editorManager.Get()) {
        cell->resourceManager = editor->resourceManager;
        auto& pool = editor->cellControlPool;
        if (newIndex < 0 || newIndex >= static_cast<int>(pool.size())) pool.push_back(cell);
        else pool.insert(pool.begin() + newIndex, cell);
    }
    // The reset draws the cell and links its neighbours, so it comes after the number, the
    // managers and the pool entry have been set.
    cell->CellReset();
    ++cellNumbering;
    return cell;
}

// Below 12 columns the labels keep one fixed place; from there they move out with the grid's left
// edge, to -7.5 at 12 columns and -11.5 at 20.
float CellMaker_Editor::RowLabelX(int gridX) const {
    return gridX < kNarrowWidth ? kRowLabelXNarrow : static_cast<float>(gridX) * -0.5f - 1.5f;
}

void CellMaker_Editor::CreateRowNum(int gridX, int index, int newIndex) {
    engine::GameObject* label = engine::Templates::Instantiate(rowNumPrefab, rowNumBox.Get());
    if (!label) label = engine::GameObject::Create("RowNum", rowNumBox.Get());
    label->name = "RowNum_" + std::to_string(index);
    // lineHeight here is the component's own field, while cells are placed by
    // EditorGrid::lineHeight; the two must be equal for labels to stay level with their rows.
    label->transform()->localPosition = {RowLabelX(gridX), -lineHeight * static_cast<float>(index), 0};
    if (auto* number = label->GetComponent<RowNumLabel>()) number->SetNumber(index + 1);
    if (newIndex < 0 || newIndex >= static_cast<int>(listNumber.size())) listNumber.emplace_back(label);
    else listNumber.insert(listNumber.begin() + newIndex, label);
}

// The formulas are a first setting; for more than 11 columns FitWideGrid replaces them when the
// camera and the grid view are at hand. Twelve columns without a view get size 11, x -6.4 and y
// 2.08.
void CellMaker_Editor::CameraSet(int gridX) {
    EditorManager* editor = editorManager.Get();
    if (!editor) return;
    if (gridX > 11) {
        editor->cameraSize = static_cast<float>(gridX) * 0.5f + 5;
        editor->cameraPosX = editor->cameraPosXInit = static_cast<float>(gridX) * -0.2f - 4;
        editor->cameraPosYInit = static_cast<float>(gridX) * -0.41f + 7;
    } else {
        editor->cameraSize = 10;
        editor->cameraPosX = editor->cameraPosXInit = -4.5f;
        editor->cameraPosYInit = 2;
    }
    if (gridX > 11) FitWideGrid(gridX);
    // The scroll offset is added after the fit, since FitWideGrid may still change cameraPosYInit.
    // At scrollValue 0.5 the camera sits 31 units below its initial height.
    editor->cameraPosY = editor->cameraPosYInit + editor->scrollValue * -62;
    editor->SetResolution();
}

void CellMaker_Editor::FitWideGrid(int gridX) {
    // A wide grid is shown whole between the editor's panels, its row numbers beside it and its top row just
    // under the top bar, however wide the grid and whatever the window's shape.
    EditorManager* editor = editorManager.Get();
    engine::Camera* camera = editor ? editor->_camera.Get() : nullptr;
    engine::RectTransform* view = editor ? editor->gridView.Get() : nullptr;
    if (!camera || !view) return;
    const engine::Rect shown = engine::UiGeometry::ScreenBounds(*view);  // pixels, heights growing upwards
    const engine::Vector2 screen = camera->screenSize();
    if (shown.width <= 0 || shown.height <= 0 || screen.y <= 0) return;
    const engine::Vector2 box = gridX % 2 != 0 ? cellBoxPosition : cellBoxPositionEven;
    constexpr float kLabelWidth = 1.5f;  // the row numbers' figures, left of their place
    constexpr float kTopMargin = 0.3f;
    const float left = box.x + RowLabelX(gridX) - kLabelWidth;
    // Index 2 * gridX - 1 is the last cell of row 1. Odd rows stand half a cell to the right, so
    // this is the grid's rightmost edge.
    const float right = box.x + EditorGrid::CellPosition(2 * gridX - 1, gridX).x + EditorGrid::cellRadius;  // an odd row's end
    // The camera size is half the height it shows, so this makes the span from left to right
    // exactly as wide as the view. A span of 20 units, a view of 800 pixels and a screen height of
    // 1000 give size 12.5 and 40 pixels a unit, and 20 * 40 is 800.
    const float size = (right - left) * screen.y / (2 * shown.width);
    const float pixelsPerUnit = screen.y / (2 * size);
    editor->cameraSize = size;
    // The camera looks at the screen's centre, not the view's, so it is moved by the distance
    // between them. A view centred 100 pixels right of the screen's centre, at 40 pixels a unit,
    // puts the camera 2.5 units left of the span's middle. The height works the same way with the
    // top edges.
    editor->cameraPosX = editor->cameraPosXInit = (left + right) / 2 - (shown.x + shown.width / 2 - screen.x / 2) / pixelsPerUnit;
    const float top = box.y + EditorGrid::cellRadius + kTopMargin;
    editor->cameraPosYInit = top - (shown.y + shown.height - screen.y / 2) / pixelsPerUnit;
}

void CellMaker_Editor::PlaceBoxes(int gridX) {
    // The two box positions balance the half-cell stagger. With 11 columns the cell centres run
    // from -5 to 5.5, whose middle 0.25 is cancelled by -0.25; with 12 they run from -6 to 5.5,
    // whose middle -0.25 is cancelled by 0.25.
    const engine::Vector2 at = gridX % 2 != 0 ? cellBoxPosition : cellBoxPositionEven;
    if (engine::GameObject* box = cellBox.Get()) box->transform()->SetPosition({at.x, at.y, 0});
    if (engine::GameObject* box = rowNumBox.Get()) box->transform()->SetPosition({at.x, at.y, 0});
    for (auto& label : listNumber)
        if (engine::GameObject* object = label.Get()) object->transform()->localPosition.x = RowLabelX(gridX);
}

// True means the operation must stop; the reason has then been passed to the editor's log, if
// there is an editor.
bool CellMaker_Editor::Refused(const std::optional<EditorStatus>& refusal) {
    if (!refusal) return false;
    if (EditorManager* editor = editorManager.Get()) editor->DebugLog(*refusal);
    return true;
}

void CellMaker_Editor::LogOperation(int direction, int size) const {
    if (showLog) Debug::Log("direction: {0} / size: {1}", direction, size);
}

// Only the codes move; the cells keep their places and are reloaded from them. What is pushed over
// an edge is lost, and an amount as large as the grid empties it.
void CellMaker_Editor::MoveGrid(int direction, int size) {
    EditorManager* editor = editorManager.Get();
    if (!editor || !ValidDirection(direction) || Refused(EditorGrid::AmountRefusal(size))) return;
    LogOperation(direction, size);
    editor->FitCellData();
    editor->cellData = EditorGrid::Moved(editor->cellData, editor->gridSizeX, static_cast<GridDirection>(direction), size);
    editor->Reload();
    editor->MarkEdited();
}

void CellMaker_Editor::AddGrid(int direction, int size) { Resize(direction, size, true); }

void CellMaker_Editor::DeleteGrid(int direction, int size) { Resize(direction, size, false); }

void CellMaker_Editor::Resize(int direction, int size, bool grow) {
    EditorManager* editor = editorManager.Get();
    if (!editor || !ValidDirection(direction)) return;
    const auto side = static_cast<GridDirection>(direction);
    // The checks come before any change, so a refused resize leaves the codes, cells and sizes
    // untouched.
    if (Refused(EditorGrid::ResizeRefusal(editor->gridSizeX, editor->gridSizeY, side, size, grow))) return;
    LogOperation(direction, size);
    editor->FitCellData();
    const int width = editor->gridSizeX, height = editor->gridSizeY;
    // The codes are rewritten with the old width and height, before AddCells or RemoveCells
    // changes the editor's sizes. The chosen side matters only here: cells are added or dropped at
    // the right or bottom in either case, and the reload brings each its new code.
    editor->cellData = grow ? EditorGrid::Inserted(editor->cellData, width, height, side, size)
                            : EditorGrid::Deleted(editor->cellData, width, height, side, size);
    if (grow) AddCells(direction, size);
    else RemoveCells(direction, size);
    editor->Reload();
    editor->MarkEdited();
    editor->DebugLog(EditorStatus::Green(Format(EditorMessages::SizeChanged, editor->gridSizeX, editor->gridSizeY)));
}

void CellMaker_Editor::AddCells(int direction, int size) {
    EditorManager* editor = editorManager.Get();
    if (!editor) return;
    const int width = editor->gridSizeX;
    const int height = editor->gridSizeY;
    if (EditorGrid::IsColumns(static_cast<GridDirection>(direction))) {
        // Each row keeps its cells and gets `size` new ones at its right end.
        const int newWidth = width + size;
        // Rows must be widened from the top down, because each insert index counts on the rows
        // above being at their new width. Going from 3 to 5 columns, row 0 gets cells 3 and 4,
        // then row 1 gets 8 and 9. Their position is left at zero until Relayout places them.
        for (int row = 0; row < height; ++row) {
            cellNumbering = row * newWidth + width;
            for (int k = 0; k < size; ++k) CreateCell({}, true, row * newWidth + width + k);
        }
        editor->gridSizeX = newWidth;
        Relayout(newWidth);
    } else {
        cellNumbering = width * height;
        for (int k = 0; k < size * width; ++k) CreateCell(EditorGrid::CellPosition(width * height + k, width), true, -1);
        for (int row = height; row < height + size; ++row) CreateRowNum(width, row, -1);
        editor->gridSizeY = height + size;
    }
    SettleAfterResize();
}

void CellMaker_Editor::RemoveCells(int direction, int size) {
    EditorManager* editor = editorManager.Get();
    if (!editor) return;
    auto& pool = editor->cellControlPool;
    const int width = editor->gridSizeX;
    const int height = editor->gridSizeY;
    std::vector<CellControl_Editor*> kept;
    if (EditorGrid::IsColumns(static_cast<GridDirection>(direction))) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            // The column comes from the old width: cutting 2 of 5 columns keeps the indices whose
            // remainder by 5 is 0, 1 or 2. The order of the kept cells does not change, so the
            // pool stays row by row.
            if (static_cast<int>(i) % width < width - size) kept.push_back(pool[i]);
            else engine::GameObject::Destroy(pool[i]->gameObject());
        }
        pool = std::move(kept);
        editor->gridSizeX = width - size;
        Relayout(editor->gridSizeX);
    } else {
        // Rows go from the bottom, so the cells to drop are one block at the pool's end: removing
        // 1 of 6 rows of 5 cells drops indices 25 to 29. Their labels go with them.
        const std::size_t first = static_cast<std::size_t>((height - size) * width);
        for (std::size_t i = first; i < pool.size(); ++i) engine::GameObject::Destroy(pool[i]->gameObject());
        pool.resize(first);
        for (int row = height - size; row < height && row < static_cast<int>(listNumber.size()); ++row)
            if (engine::GameObject* label = listNumber[static_cast<std::size_t>(row)].Get()) engine::GameObject::Destroy(label);
        listNumber.resize(static_cast<std::size_t>(std::max(0, height - size)));
        editor->gridSizeY = height - size;
    }
    SettleAfterResize();
}

// Runs after the pool and the grid sizes have their new values, since it derives everything from
// them. The callers have already made sure that the editor exists.
void CellMaker_Editor::SettleAfterResize() {
    EditorManager* editor = editorManager.Get();
    cellNumbering = static_cast<int>(editor->cellControlPool.size());
    lastCellPosition = EditorGrid::CellPosition(editor->gridSizeX * editor->gridSizeY - 1, editor->gridSizeX);
    PlaceBoxes(editor->gridSizeX);
    editor->GridInfoReload();
}

// A new width changes the place of cells that stay, because columns are counted from width / 2:
// column 0 stands at -2 with 4 columns and at -3 with 6. The pool must already be in its final
// order, as each index becomes the cell's number and name.
void CellMaker_Editor::Relayout(int width) {
    EditorManager* editor = editorManager.Get();
    if (!editor) return;
    auto& pool = editor->cellControlPool;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        CellControl_Editor* cell = pool[i];
        const int index = static_cast<int>(i);
        const engine::Vector2 at = EditorGrid::CellPosition(index, width);
        cell->transform()->localPosition = {at.x, at.y, 0};
        cell->cellNumber = index;
        cell->gameObject()->name = Format(EditorStatic::cellNameFormat, index);
    }
}
