#pragma once
// One cell of the editor's grid: what it holds (bubble, colours, base and overlay kinds) and how it shows it
// in its sprite layers: the bubble, the second colour of a two-colour bubble, a special base, the overlay,
// and a counter's number; an empty slot marks the place, an outline marks the brush's targets.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/CellCode.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class EditorManager;
class ResourceManager_Editor;

class CellControl_Editor final : public engine::Component {
public:
    int cellNumber = 0;
    bool BubbleOn = false;
    bool colorPopAdded = false;  // taken by the running bucket fill
    std::array<int, 2> colorNumber{0, -1};
    std::array<int, 2> specialBubbleNumber{-1, -1};  // base kind, overlay kind
    int specialCount = -1;

    engine::Ref<engine::SpriteRenderer> slotSpriteRenderer;  // the empty place under everything
    engine::Ref<engine::SpriteRenderer> cellSpriteRenderer_0;
    engine::Ref<engine::SpriteRenderer> cellSpriteRenderer_1;
    engine::Ref<engine::SpriteRenderer> specialCellSpriteRenderer_0;
    engine::Ref<engine::SpriteRenderer> specialCellSpriteRenderer_1;
    engine::Ref<engine::SpriteRenderer> countBubbleRenderer;  // the counter's number
    engine::Ref<engine::GameObject> cursorLine;
    std::string countBubbleLabel;
    std::array<engine::Ref<CellControl_Editor>, 6> aroundCellControl;

    engine::Ref<EditorManager> editorManager;
    engine::Ref<ResourceManager_Editor> resourceManager;

    // Draws the cell from its values and relinks its neighbours.
    void CellSet();
    // Empties the cell and draws it.
    void CellReset();
    // Finds the six neighbours in the grid.
    void AroundCellSet();
    // The code the editor compares cells by.
    CellCode GetCellData() const;
    // The bucket's fill from this cell: every cell joined to it through neighbours whose code is `cellData`,
    // this one first, each marked as taken. It walks without recursion, however large the region.
    std::vector<CellControl_Editor*> FindSameCells(const CellCode& cellData);
    // The values as the level file stores them, and back.
    CellCode StoredCode() const;
    void SetStoredCode(const CellCode& code);
    // The brush's outline on this cell.
    void ShowCursorLine(bool shown);
    void IAmClicked() const;

private:
    void FindManagers();
};
