#pragma once
// Builds the editor's grid of cells for any size from 2 x 2 to 256 x 256 (grids above 5000 cells in passes
// of 10 rows with a frame between, showing progress), fits the editor camera to its width, and runs the
// grid tools on the level: move, insert and delete columns or rows at any side.
#include <string>
#include <vector>

#include "editor/EditorGrid.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class CellControl_Editor;
class EditorManager;

class CellMaker_Editor final : public engine::Component {
public:
    float lineHeight = EditorGrid::lineHeight;
    int syncLoadMax = 5000;
    int syncLines = 10;
    float loadStep1 = 0.1f, loadStep2 = 0.1f, loadStep3 = 0.8f;
    float loadingPercent = 0;
    bool isAsync = false;
    bool isLoading = false;
    int cellNumbering = 0;
    engine::Vector2 cellBoxPosition{-0.25f, 9.5f};     // odd widths
    engine::Vector2 cellBoxPositionEven{0.25f, 9.5f};  // even widths
    engine::Vector2 firstCellPosition, lastCellPosition;
    bool showLog = false;

    std::string cellPrefab;    // template path of a cell
    std::string rowNumPrefab;  // template path of a row label
    engine::Ref<EditorManager> editorManager;
    engine::Ref<engine::GameObject> cellBox, rowNumBox;
    std::vector<engine::Ref<engine::GameObject>> listNumber;  // the row labels

    void CreateGrid(int gridX, int gridY);
    engine::Routine Co_CreateGrid(int gridX, int gridY);
    CellControl_Editor* CreateCell(engine::Vector2 position, bool isLocalPosition, int newIndex);
    void CreateRowNum(int gridX, int index, int newIndex);
    void CameraSet(int gridX);
    // The cell box and row labels placed for a grid of that width.
    void PlaceBoxes(int gridX);

    void MoveGrid(int direction, int size);
    void AddGrid(int direction, int size);
    void DeleteGrid(int direction, int size);
    void AddCells(int direction, int size);
    void RemoveCells(int direction, int size);

private:
    // An insert (grow) or delete of `size` columns or rows at a side: the codes, the cells, the redraw.
    void Resize(int direction, int size, bool grow);
    // After the cells changed in number: the next creation number, the last cell's place, the boxes, the inputs.
    void SettleAfterResize();
    // The cells laid out again for `width` columns: each at its place, named and numbered by it.
    void Relayout(int width);
    float RowLabelX(int gridX) const;
    void FitWideGrid(int gridX);
    bool Refused(const std::optional<EditorStatus>& refusal);
    void LogOperation(int direction, int size) const;
};
