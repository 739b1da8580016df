#pragma once
// The cell list of one grid block: its 256 cells in row-major order (4 rows of 64, the first row first,
// each row from column 0), and the block's number once it is placed in the store.
#include <vector>

#include "engine/core/Component.h"

class CellControl;

class GridList final : public engine::Component {
public:
    int gridNumber = 0;
    std::vector<CellControl*> gridCells;
};
