// The hit test: which objects' graphics lie under a screen point, topmost first.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

struct EventSystem::HitWalk {
    Vector2 point;
    std::vector<GameObject*> hits;  // in drawing order: the last one is on top
};

// Walks the tree in drawing order, as the canvas pass does. A graphic faded to nothing still takes the
// pointer (a popup's background blocks from its first frame); a canvas group that does not block
// raycasts lets the pointer through everything below it.
void EventSystem::CollectHits(GameObject* object, HitWalk& walk, bool blocking) {
    if (!object->activeSelf() || object->IsDestroyRequested()) return;
    for (const auto& c : object->AllComponents())
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled() && !group->IsDestroyRequested())
            blocking = (group->ignoreParentGroups || blocking) && group->blocksRaycasts;
    if (auto* mask = object->GetComponent<RectMask>(); mask && mask->enabled()) {
        auto* rt = dynamic_cast<RectTransform*>(object->transform());
        if (rt && !UiGeometry::Contains(*rt, walk.point)) return;  // clipped away, and so is all below
    }
    if (blocking) {
        for (const auto& c : object->AllComponents()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic || !graphic->enabled() || !graphic->raycastTarget || graphic->IsDestroyRequested()) continue;
            auto* rt = graphic->rectTransform();
            if (rt && UiGeometry::Contains(*rt, walk.point)) {
                walk.hits.push_back(object);
                break;
            }
        }
    }
    for (std::size_t i = 0; i < object->children().size(); ++i) CollectHits(object->children()[i].get(), walk, blocking);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<GameObject*> topFirst;
    CanvasSystem* canvases = owner.GetService<CanvasSystem>();
    if (!canvases) return topFirst;
    const std::vector<Canvas*> order = canvases->CanvasesInOrder();
    for (auto canvas = order.rbegin(); canvas != order.rend(); ++canvas) {
        HitWalk walk{screen, {}};
        CollectHits((*canvas)->gameObject(), walk, true);
        topFirst.insert(topFirst.end(), walk.hits.rbegin(), walk.hits.rend());
    }
    return topFirst;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
    const std::vector<GameObject*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
