#pragma once
// The board's ready-made pieces, registered as templates: sixteen grid blocks of 4 rows by 64 cells (the
// 64-row cell store) under the grid label, the one block of the row-addition label, and the roof collider.
// A block's cells lie in row-major order, 1 apart, rows 0.866 apart downwards, odd rows half a cell to the
// right, and column c at local x = c - 32 so that the cell box's placement centres a level's columns
// between the walls. Cells start hidden: the level load shows those of the level's width.
#include <string_view>

namespace engine {
class GameObject;
}

namespace scenes {

struct GridBlockNames final {
    GridBlockNames() = delete;
    static constexpr std::string_view gridLabel = "GridBlock";
    static constexpr std::string_view addCellsLabel = "AddCellsBlock";
    static constexpr std::string_view roofCollider = "Prefabs/Grid/RoofCollider";
    static constexpr int kBlocks = 16;
    static constexpr int kBlockRows = 4;
};

// Registers the blocks and the roof collider with the current engine's templates (once per engine).
void RegisterGridBlocks();

// One cell as the blocks hold it, under `parent`: hidden, on the "CellOff" layer, with its circle collider
// and the sprite child holding its renderers in CellControl's layer order.
engine::GameObject* CreateCellObject(engine::GameObject* parent);

}  // namespace scenes
