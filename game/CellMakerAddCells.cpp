// Rows added below the store during play.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "game/AddressableLoader.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellStore.h"
#include "game/PoolManager.h"

// Places the loading panel for added rows without showing it; the coroutine shows it only when
// isAsync is true.
void CellMaker::AddCells() {
    SetLoadingStatus(false);
    StartCoroutine(Co_AddCells_Addressable());
}

engine::Routine CellMaker::Co_AddCells_Addressable() {
    Debug::Log("{0} x {1}", kColumns, addCellsLine);
    isLoading = true;
    // A few rows come without the panel; only a large addition would be worth a gauge.
    isAsync = kColumns * addCellsLine > 640;
    loadStartTime = NowTicks();
    gageAddValue = gageAddValueAddCells;
    loadingPercent = 0;
    if (isAsync) {
        SetShown(loadingPanel, true);
        DrawLoadingGage(0);
        co_await engine::WaitFrame{};
    }
    AddCells_Addressable();
}

void CellMaker::AddCells_Addressable() {
    // Turns rows into blocks: 12 rows with prefabGridY 4 make 3 blocks. The count is set before
    // the first request because each arriving block lowers it.
    addCellsCount = addCellsLine / prefabGridY;
    for (int i = 0; i < addCellsCount; ++i)
        AddressableLoader::Instance().LoadAssetLabel(addCellsLabel, cellBoxGrid, std::nullopt, std::nullopt,
                                                     [this](engine::GameObject* grid) { OnAddedGridArrived(grid); });
}

void CellMaker::OnAddedGridArrived(engine::GameObject* grid) {
    const int k = lastGridNum + 1;
    lastGridNum = k;
    const float height = static_cast<float>(prefabGridY) * -kRowHeight * static_cast<float>(k);
    // The running total has to grow before GridSetting, which goes on to AddCellsLoading_Callback,
    // where lastLine and lastCellIndex are worked out from it.
    cellNumbering += kColumns * 4;
    prefabLastHeight = height;
    GridSetting(grid, Format(gridNameFormat, k), k, k * kColumns * 4, {0, height, 0}, kColumns, 4, false);
}

void CellMaker::AddCellsLoading_Callback() {
    if (!poolManager) return;
    auto& pool = poolManager->cellControlPool;
    lastLine = (cellNumbering - 1) / kColumns;
    // The former last row gains its lower neighbours; the new rows get all of theirs.
    const int from = std::max(0, lastCellIndex - (kColumns - 1));
    // With 64 columns and lastCellIndex 639, from is 576, the first cell of the former last row.
    CellStore::LinkFrom(*poolManager, from);
    for (int i = from; i < static_cast<int>(pool.size()); ++i) {
        if (i % kColumns < levelGridSizeX) pool[static_cast<std::size_t>(i)]->SetShown(true);
    }
    // Moved on only after from is taken from the old value; moving it earlier would leave the
    // former last row without its new neighbours.
    lastCellIndex = cellNumbering - 1;
    --addCellsCount;
    // Runs once for each block, so the timing, the gauge and isLoading are settled by the last
    // block alone.
    if (addCellsCount > 0) return;
    gridLoadEndTime = NowTicks();
    loadingPercent = 1;
    loadTime = ElapsedMs(gridLoadEndTime);
    isLoading = false;
    if (isAsync) {
        DrawLoadingGage(1);
        SetShown(loadingPanel, false);
    }
    Debug::Log("Grid Add Complete : {0:0.00} ms", loadTime);
}
