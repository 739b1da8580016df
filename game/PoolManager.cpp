/*
 * Empties the special-cell lists and decides which pooled objects are free.
 */
#include "game/PoolManager.h"

#include "engine/core/GameObject.h"

void PoolManager::ClearKindPools() {
    for (auto* list : {&counterCellControlPool, &cloudCellControlPool, &curtainCellControlPool, &maskCellControlPool,
                       &morphCellControlPool, &morphBombCellControlPool, &glueBombCellControlPool,
                       &colorBombCellControlPool, &ufoCellControlPool})
        list->clear();
    for (auto& group : webCellControlPool) group.clear();
}

namespace pool_detail {

// A missing object counts as not free, so a search passes over it.
bool IsFree(const engine::GameObject* object) { return object && !object->activeSelf(); }
const engine::GameObject* ObjectOf(const engine::GameObject* object) { return object; }
// A pooled component is judged by the object it sits on.
const engine::GameObject* ObjectOf(const engine::Component* component) { return component->gameObject(); }

}  // namespace pool_detail
