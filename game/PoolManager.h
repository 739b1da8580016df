#pragma once
// The scene's pools: every visual the board shows during play (score labels, collected and falling copies,
// pop and special effects, shot bodies), created once when the grid is built and reused by every level, and
// the cell lists the board rules work on. A free pooled object is inactive; a user takes the first inactive
// one in array order and the object returns by deactivating itself. When every entry is busy the visual is
// skipped: nothing is created during play.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace engine

class CellControl;
class CollectBubbleControl;
class DropBubbleControl;
class LevelButtonManager;

class PoolManager final : public engine::Component {
public:
    static constexpr int kWebGroups = 100;
    static constexpr int kColorPopLists = 1000;

    template <class T> using Pool = std::vector<engine::Ref<T>>;

    // Floating score labels, with their text and outline at the same indexes.
    Pool<engine::GameObject> plusScorePool;
    Pool<engine::Text> plusScoreTextPool;
    Pool<engine::Text> plusScoreOutLinePool;
    // Collected copies flying to the goal.
    Pool<engine::GameObject> collectBubblePool;
    Pool<CollectBubbleControl> collectBubbleControlPool;
    // Pop effects; CellManager keeps their two particle systems at the same indexes.
    Pool<engine::GameObject> bubblePopEffectPool;
    // Special effects and the expanding effects of the turn-end bombs and UFOs.
    Pool<engine::GameObject> QF3_popEffectPool;
    Pool<engine::GameObject> QF3_expandEffectPool;
    // Falling copies of dropped bubbles.
    Pool<DropBubbleControl> dropBubblePool;
    // Shot bodies.
    Pool<engine::Rigidbody2D> bubbleRigidbodyPool;
    // Every level-map button of the scene; each registers itself.
    std::vector<LevelButtonManager*> levelButtonPool;

    // The cell store: pool index = cell number.
    std::vector<CellControl*> cellControlPool;
    // The cells whose booster-preview outline is on, so that hiding them does not visit the whole store.
    std::vector<CellControl*> outlinedCellControlPool;

    // Filled by the level load, emptied by the level reset.
    std::vector<CellControl*> cloudCellControlPool;
    std::vector<CellControl*> counterCellControlPool;
    std::vector<CellControl*> curtainCellControlPool;
    std::vector<CellControl*> maskCellControlPool;
    std::vector<CellControl*> morphCellControlPool;
    // Filled when such a bubble pops, emptied by the turn end.
    std::vector<CellControl*> morphBombCellControlPool;
    std::vector<CellControl*> glueBombCellControlPool;
    std::vector<CellControl*> colorBombCellControlPool;
    std::vector<CellControl*> ufoCellControlPool;
    // One list per web group.
    std::array<std::vector<CellControl*>, kWebGroups> webCellControlPool;
    // The ring lists of the match search, shared by the rainbow and the pop routine. A group that needs more
    // rings than the lists hold gets more lists, kept for the rest of the scene, so it still pops whole.
    std::vector<std::vector<CellControl*>> colorPopCellPool = std::vector<std::vector<CellControl*>>(kColorPopLists);

    // Empties the per-kind lists (the level reset); the cell store stays.
    void ClearKindPools();

    // The first free (inactive) entry of a pool, or nullptr when all are busy.
    template <class T> static T* FirstFree(const Pool<T>& pool);
    // The index of the first free entry at or after `from`, or -1 when all of those are busy.
    template <class T> static int FirstFreeIndex(const Pool<T>& pool, int from = 0);
};

namespace pool_detail {
bool IsFree(const engine::GameObject* object);
const engine::GameObject* ObjectOf(const engine::GameObject* object);
const engine::GameObject* ObjectOf(const engine::Component* component);
}  // namespace pool_detail

template <class T> int PoolManager::FirstFreeIndex(const Pool<T>& pool, int from) {
    for (int i = from; i < static_cast<int>(pool.size()); ++i)
        if (T* entry = pool[static_cast<std::size_t>(i)].Get(); entry && pool_detail::IsFree(pool_detail::ObjectOf(entry)))
            return i;
    return -1;
}

template <class T> T* PoolManager::FirstFree(const Pool<T>& pool) {
    const int index = FirstFreeIndex(pool);
    return index < 0 ? nullptr : pool[static_cast<std::size_t>(index)].Get();
}
