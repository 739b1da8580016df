#include "game/PoolManager.h"

void PoolManager::ClearKindPools() {
    for (auto* list : {&counterCellControlPool, &cloudCellControlPool, &curtainCellControlPool, &maskCellControlPool,
                       &morphCellControlPool, &morphBombCellControlPool, &glueBombCellControlPool,
                       &colorBombCellControlPool, &ufoCellControlPool})
        list->clear();
    for (auto& group : webCellControlPool) group.clear();
}
