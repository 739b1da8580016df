#pragma once
// Building and growing the cell store: cells are placed in blocks of whole 64-cell rows, numbered after the
// last cell placed, and linked to their neighbours once their rows are in. The grid build places the
// blocks it receives through PlaceCells; headless runs and tests make plain cell objects with AddRows.
#include <array>
#include <utility>
#include <vector>

class CellControl;
class PoolManager;

namespace engine {
class GameObject;
}

class CellStore final {
public:
    CellStore() = delete;

    static constexpr int kColumns = 64;
    static constexpr int kStartRows = 64;  // 4096 cells
    static constexpr int kAddRows = 4;     // rows added at a time during play

    // The (row, column) steps from a cell of `row` to its six neighbours, in the order of
    // CellControl::aroundCellControl: odd rows sit half a cell to the right, so their cells above and below
    // are the same column and the one to the right; even rows' the one to the left and the same column.
    static constexpr std::array<std::pair<int, int>, 6> NeighbourSteps(int row) {
        const int shift = row % 2 == 1 ? 0 : -1;
        return {{{0, -1}, {0, 1}, {1, shift}, {1, shift + 1}, {-1, shift}, {-1, shift + 1}}};
    }

    // Appends `cells` (whole rows in row-major order) to the store, giving each its number, column, row and
    // the name "Cell_{n}".
    static void PlaceCells(PoolManager& pool, const std::vector<CellControl*>& cells);
    // The last row of the store.
    static int LastLine(const PoolManager& pool);
    // Links the neighbours of every cell from pool index `from` on (0 after a build; after an addition the
    // first cell of the former last row, which gains its lower neighbours).
    static void LinkFrom(PoolManager& pool, int from);

    // Makes `rows` rows of empty, hidden cell objects under `parent`, places and links them. A store that
    // already has cells grows below its last row.
    static void AddRows(PoolManager& pool, engine::GameObject* parent, int rows);
};
