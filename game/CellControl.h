#pragma once
// One cell of the hex board. The cells come ready-made with the grid and are reused by every level: a level
// only rewrites a cell's data (bubble, colours, kinds, count) and then CellSet shows the cell as its data
// says. Numbering: cell number = row * 64 + column, row 0 at the roof; odd rows sit half a cell to the right.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/BubbleTypes.h"

namespace engine {
class GameObject;
}

// What one of the cell's four sprite layers shows: an entry of one of the bubble sprite tables, or nothing.
// The renderer of the board maps the table and index to the sprite of the atlas.
struct CellSpriteLayer {
    enum class Table { None, Bubble, Duet, Base, Overlay };
    Table table = Table::None;
    int index = -1;

    bool shown() const { return table != Table::None; }
    void Clear() { *this = {}; }
    bool operator==(const CellSpriteLayer&) const = default;
};

class CellControl final : public engine::Component {
public:
    // Neighbour slots of `aroundCellControl`.
    enum Around { Left = 0, Right = 1, LowerLeft = 2, LowerRight = 3, UpperLeft = 4, UpperRight = 5 };
    static constexpr int kColumns = 64;
    // The physics layers of a cell with a bubble ("CellOn") and of an empty one ("CellOff").
    static constexpr int kLayerCellOn = 8;
    static constexpr int kLayerCellOff = 9;

    int cellNumber = 0;
    int gridX = 0;  // column
    int gridY = 0;  // row
    bool selected = false;     // taken by a turn-end bomb or UFO this turn
    float effectSpeed = 5.0f;  // speed factor of flying effects
    std::array<int, 2> colorNumber{-1, -1};          // [0] the colour, [1] the second colour of a duet or -1
    std::array<int, 2> specialBubbleNumber{-1, -1};  // [0] base kind, [1] overlay kind
    std::array<CellControl*, 6> aroundCellControl{};  // left, right, lower left, lower right, upper left, upper right
    int specialCount = -1;  // curtain 1 open / 0 closed, mask 0, 1, 2 or 9, otherwise -1
    bool BubbleOn = false;
    bool colorPopAdded = false;
    bool connected = false;
    bool cloudConnected = false;
    bool webGroupChecked = false;
    std::vector<CellControl*> targetCells;
    std::vector<CellControl*> selectedCells;
    std::vector<CellControl*> popCellControl;
    int cellLayer = (1 << kLayerCellOn) | (1 << kLayerCellOff);  // mask of the two cell layers
    bool secondBubblePop = false;
    bool blackHoleInsert = false;

    // The look that CellSet gives the cell.
    CellSpriteLayer cellSpriteRenderer_0;         // bubble colour
    CellSpriteLayer cellSpriteRenderer_1;         // second colour of a duet
    CellSpriteLayer specialCellSpriteRenderer_0;  // base kind
    CellSpriteLayer specialCellSpriteRenderer_1;  // overlay kind
    std::string countBubbleLabel;                 // the counter's number
    engine::GameObject* blackHole = nullptr;      // made on first need, a child of the cell

    // Links the six neighbours from the cell store (pool index = cell number) whose last row is `lastLine`.
    // Only the entries that exist at the cell's place are written; the others keep what they held.
    void AroundCellSet(const std::vector<CellControl*>& pool, int lastLine);
    // Shows the cell as its data says; every change of a cell's data ends with it.
    void CellSet();
    void InstantiateBlackHole();
    // Shows or hides the cell on the board (cells beyond the level's width stay hidden).
    void SetShown(bool shown);
    bool IsShown() const;
};
