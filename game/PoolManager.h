#pragma once
// The scene's pools. The cell store lives here: every cell of the board in cell-number order, built once
// per game scene and reused by every level, and the per-kind lists of the cells that the turn end visits.
#include <array>
#include <vector>

#include "engine/core/Component.h"

class CellControl;

class PoolManager final : public engine::Component {
public:
    static constexpr int kWebGroups = 100;

    // The cell store: pool index = cell number.
    std::vector<CellControl*> cellControlPool;

    // Filled by the level load, emptied by the level reset.
    std::vector<CellControl*> counterCellControlPool;
    std::vector<CellControl*> cloudCellControlPool;
    std::vector<CellControl*> curtainCellControlPool;
    std::vector<CellControl*> maskCellControlPool;
    std::vector<CellControl*> morphCellControlPool;
    // Filled when such a bubble pops, emptied by the turn end.
    std::vector<CellControl*> morphBombCellControlPool;
    std::vector<CellControl*> glueBombCellControlPool;
    std::vector<CellControl*> colorBombCellControlPool;
    std::vector<CellControl*> ufoCellControlPool;
    std::array<std::vector<CellControl*>, kWebGroups> webCellControlPool;

    // Empties the per-kind lists (the level reset); the cell store stays.
    void ClearKindPools();
};
