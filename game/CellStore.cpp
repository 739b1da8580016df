/*
 * Keeps the grid as one flat pool: a cell's index there gives its number, column and row, so the
 * order of the pool is the layout of the board. Placing must come before linking, because
 * AroundCellSet is handed the pool and its last row, and both have to include the new rows by
 * then.
 */
#include "game/CellStore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/CellControl.h"
#include "game/PoolManager.h"

void CellStore::PlaceCells(PoolManager& pool, const std::vector<CellControl*>& cells) {
    for (CellControl* cell : cells) {
        const int n = static_cast<int>(pool.cellControlPool.size());
        cell->cellNumber = n;
        // Cell 130 lands in column 2 of row 2.
        cell->gridX = n % kColumns;
        cell->gridY = n / kColumns;
        if (cell->gameObject()) cell->gameObject()->name = "Cell_" + std::to_string(n);
        pool.cellControlPool.push_back(cell);
    }
}

int CellStore::LastLine(const PoolManager& pool) {
    // 4096 cells give 4095 / 64 = 63; an empty pool gives -1 / 64, which truncates to 0.
    return (static_cast<int>(pool.cellControlPool.size()) - 1) / kColumns;
}

void CellStore::LinkFrom(PoolManager& pool, int from) {
    const int lastLine = LastLine(pool);
    const int count = static_cast<int>(pool.cellControlPool.size());
    for (int i = from < 0 ? 0 : from; i < count; ++i) pool.cellControlPool[i]->AroundCellSet(pool.cellControlPool, lastLine);
}

void CellStore::AddRows(PoolManager& pool, engine::GameObject* parent, int rows) {
    const int before = static_cast<int>(pool.cellControlPool.size());
    std::vector<CellControl*> cells;
    cells.reserve(static_cast<std::size_t>(rows) * kColumns);
    for (int i = 0; i < rows * kColumns; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Cell", parent);
        object->SetActive(false);
        CellControl* cell = object->AddComponent<CellControl>();
        cell->CellSet();
        cells.push_back(cell);
    }
    PlaceCells(pool, cells);
    // The former last row gets its lower neighbours; the new rows get all of theirs.
    LinkFrom(pool, before == 0 ? 0 : before - kColumns);
}
