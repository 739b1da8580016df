// The build of the cell store from its grid blocks.
#include <algorithm>

#include "editor/EditorManager.h"
#include "editor/EditorStatic.h"
#include "editor/RefManager_Editor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "game/AddressableLoader.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/CellStore.h"
#include "game/GridList.h"
#include "game/PoolManager.h"

// Rebuilds the board's cells in a routine that runs beside the block loader. The routine empties
// the pool, requests the blocks and then only watches progress, moving the gauge until the loading
// panel can go. Each block meanwhile enters through OnGridArrived, and GridSetting numbers its
// cells and appends them to the shared pool; the last one triggers GridLoading_Callback, which
// sorts and links the pool. The two paths end independently, so isLoading and isGridLoading can
// clear in either order, and the pool's order can be relied on only once isGridLoading is false.
void CellMaker::CreateGrid(int gridX, int gridY) {
    Debug::Log("{0} x {1}", gridX, gridY);
    StopAllCoroutines();
    StartCoroutine(Co_CreateGrid_Addressable(gridX, gridY));
}

// One second is 10,000,000 ticks, so 1.5 s gives 15,000,000, which ElapsedMs turns back into 1500
// ms.
int64_t CellMaker::NowTicks() { return static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1e7); }

double CellMaker::ElapsedMs(int64_t endTicks) const { return static_cast<double>(endTicks - loadStartTime) * 0.0001; }

engine::Routine CellMaker::Co_CreateGrid_Addressable(int gridX, int gridY) {
    Debug::Log("Loading Start");
    isLoading = true;
    isGridLoading = true;
    currentStep = 0;
    // The gauge must be back at 0 before the first target is set: DrawLoadingGage ignores a target
    // the gauge has already passed, and after an earlier build it stands at 1.
    SetGageValue(0);
    gageAddValue = gageSpeedStep1;
    SetShown(loadingIndicator, false);
    titleGridLoadPercentInverse = 1.0f / titleGridLoadPercent;
    loadStartTime = NowTicks();

    // Inside the editor a small store is built at once; the game's store always comes with the gauge.
    isAsync = !CSVReader::isLevelEditor || gridX * gridY > 10000;
    loadingPercent = 0;
    cellNumbering = 0;
    SetWallPosition(gridX);

    if (isAsync) {
        SetShown(loadingPanel, true);
        DrawLoadingGage(loadStep1);
        co_await engine::WaitFrame{};
    }

    if (poolManager) {
        // The objects are destroyed while the pool still lists them; clearing it first would lose
        // the only pointers used here.
        for (CellControl* cell : poolManager->cellControlPool)
            if (cell && cell->gameObject()) engine::GameObject::Destroy(cell->gameObject());
    }
    if (cellManager) cellManager->CreateBubblePrefabs();
    if (poolManager) {
        poolManager->cellControlPool.clear();
        poolManager->outlinedCellControlPool.clear();
    }
    roofColliderList.clear();
    CreateRoofColliders(gridX);

    lastGridNum = 0;
    AddressableLoader& loader = AddressableLoader::Instance();
    loader.LoadAssetLabel(gridLabel, cellBoxGrid, std::nullopt, std::nullopt,
                          [this, gridY](engine::GameObject* grid) { OnGridArrived(grid, gridY); });

    if (isAsync) {
        while (loader.isLoading() && loader.ProgressFast() < titleGridLoadPercent) {
            // Maps the title's share of the load onto the gauge above 0.3: with a share of 0.5,
            // progress 0.25 gives 0.25 * 0.7 * 2 + 0.3 = 0.65, and progress 0.5 would give 1.
            loadingPercent = loader.ProgressFast() * loadStep2 * titleGridLoadPercentInverse + loadStep1;
            DrawLoadingGage(loadingPercent);
            co_await engine::WaitFrame{};
        }
    }

    // The title part is done: the rest of the blocks may come at the slower pace.
    currentStep = 2;
    loader.SetAwaitMode(AddressableLoader::AwaitMode::Slow);
    SetCellBoxPosition(gridX);
    loadingPercent = 1;

    if (isAsync) {
        DrawLoadingGage(1);
        waitFrame = 0;
        // Only Co_DrawLoadingGage moves the gauge, so this waits for the drawn value and not for
        // the loader. With currentStep at 2 the step per frame grows from 0.001 towards 0.01.
        while (GageValue() < 1) {
            ++waitFrame;
            co_await engine::WaitFrame{};
        }
        co_await engine::WaitRealSeconds{completeDelay};
        SetShown(loadingPanel, false);
        co_await engine::WaitFrame{};
    }

    titleLoadEndTime = NowTicks();
    loadTime = ElapsedMs(titleLoadEndTime);
    if (loadingIndicator) {
        // If blocks are still due, the indicator stays until GridLoading_Callback destroys it.
        // Both places null the pointer, so whichever comes second skips it.
        if (loader.isLoading()) {
            SetShown(loadingIndicator, true);
        } else {
            engine::GameObject::Destroy(loadingIndicator);
            loadingIndicator = nullptr;
        }
    }
    isLoading = false;
    Debug::Log("Title Loading Complete : {0:0.00} ms ({1})", loadTime, waitFrame);
}

void CellMaker::CreateRoofColliders(int gridX) {
    // Makes gridX + 1 colliders for odd and even widths: 11 runs from -5 to 6 (12 colliders), 10
    // from -5 to 5 (11 colliders).
    const int half = gridX / 2;
    for (int i = -half; i <= half + gridX % 2; ++i) {
        engine::GameObject* roof = engine::Templates::Instantiate(roofColliderPrefab, colliderBox);
        if (!roof) {
            Debug::LogError("No roof collider template {0}", roofColliderPrefab);
            return;
        }
        roof->name = Format(roofColliderNameFormat, i + half);
        roof->transform()->localPosition = {static_cast<float>(i) - 0.5f, 0, 0};
        roof->SetActive(false);
        // SetRoofColliders switches colliders by list index, so they must be added from left to
        // right.
        roofColliderList.push_back(roof);
    }
}

void CellMaker::OnGridArrived(engine::GameObject* grid, int gridY) {
    // Blocks are numbered by arrival: all build blocks are alike, so the order they come in is harmless.
    const int k = AddressableLoader::Instance().completeCount() - 1;
    // Block 2 hangs at 4 * -0.866 * 2 = -6.928 and its cells start at number 2 * 64 * 4 = 512.
    const float height = static_cast<float>(prefabGridY) * -kRowHeight * static_cast<float>(k);
    // Must be counted before GridSetting, which for the last block runs GridLoading_Callback, and
    // that reads the total.
    cellNumbering += kColumns * prefabGridY;
    lastGridNum = k;
    prefabLastHeight = height;
    GridSetting(grid, Format(gridNameFormat, k), k, k * kColumns * prefabGridY, {0, height, 0}, kColumns, gridY, true);
}

void CellMaker::GridSetting(engine::GameObject* grid, const std::string& objectName, int gridNumber, int startCellNumber,
                            engine::Vector3 localPosition, int gridX, int gridY, bool firstLoad) {
    grid->name = objectName;
    grid->transform()->localPosition = localPosition;
    GridList* list = grid->GetComponent<GridList>();
    if (!list) {
        Debug::LogError("{0} carries no cell list", objectName);
        return;
    }
    list->gridNumber = gridNumber;
    for (std::size_t a = 0; a < list->gridCells.size(); ++a) {
        CellControl* cell = list->gridCells[a];
        const int n = startCellNumber + static_cast<int>(a);
        if (cell->gameObject()) cell->gameObject()->name = Format(cellNameFormat, n);
        cell->cellNumber = n;
        // The index within the block gives the right column because blocks start on a whole row:
        // cell 18 of a block starting at 512 is number 530, column 18, row 8.
        cell->gridX = static_cast<int>(a) % kColumns;
        cell->gridY = n / kColumns;
        cell->FindReference();
    }
    if (poolManager)
        poolManager->cellControlPool.insert(poolManager->cellControlPool.end(), list->gridCells.begin(), list->gridCells.end());

    // The cells are already in the pool here, so the completion step includes the last block.
    // Added rows report each block, the first build only once the loader is done.
    if (!firstLoad) {
        AddCellsLoading_Callback();
    } else if (AddressableLoader::Instance().isDone()) {
        GridLoading_Callback();
    }
}

void CellMaker::GridLoading_Callback() {
    if (!poolManager) return;
    auto& pool = poolManager->cellControlPool;
    // Other code treats a pool index as a cell number, as CellBoxPositionSet does when it finds a
    // row with i - i % 64, so arrival order must not remain.
    std::sort(pool.begin(), pool.end(), [](const CellControl* a, const CellControl* b) { return a->cellNumber < b->cellNumber; });
    // With 512 cells the last row is 511 / 64 = 7; subtracting 1 first avoids naming the row after
    // it.
    lastLine = (cellNumbering - 1) / kColumns;
    CellStore::LinkFrom(*poolManager, 0);
    lastCellIndex = cellNumbering - 1;
    gridLoadEndTime = NowTicks();
    currentStep = 2;
    // Overwrites the title's time if that came first; both are measured from loadStartTime.
    loadTime = ElapsedMs(gridLoadEndTime);
    isGridLoading = false;
    if (loadingIndicator) {
        engine::GameObject::Destroy(loadingIndicator);
        loadingIndicator = nullptr;
    }
    Debug::Log("Grid Loading Complete : {0:0.00} ms", loadTime);
    // Inside the level editor the game's board stays hidden behind the editor's own grid, and a preload of
    // the game scene is over: the editor's indicator goes and its preload switch can be used again.
    if (!CSVReader::isLevelEditor) return;
    SetShown(cellBox, false);
    if (RefManager_Editor* refs = RefManager_Editor::Instance())
        if (EditorManager* editor = refs->editorManager.Get()) editor->OnGameGridComplete();
    if (EditorStatic::isPreloading) Debug::Log("Preload Game Scene Complete");
    EditorStatic::isPreloading = false;
}

// The loader was given a callback that captures this component, so the load is released along with
// it.
void CellMaker::OnDestroy() { AddressableLoader::Instance().Release(); }
