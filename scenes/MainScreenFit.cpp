/*
 * Derives widths, scales and the map's top edge from the canvas's current size on enabling and on
 * every update, so a resized screen is followed without an event. Values are written only when
 * they differ, and unset references are skipped.
 */
#include "scenes/MainScreenFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace scenes {

void MainScreenFit::Fit() {
    engine::RectTransform* canvas = screen.Get();
    if (!canvas) return;
    const engine::Rect bounds = canvas->rect();
    // Relative to stretched anchors: a 1024 wide canvas gives -304, leaving 720.
    const float inset = -std::max(0.f, bounds.width - kMapMaxWidth);
    if (engine::RectTransform* map = mapArea.Get())
        if (map->sizeDelta.x != inset) map->sizeDelta.x = inset;
    for (const engine::Ref<engine::RectTransform>& column : capped)
        if (engine::RectTransform* rect = column.Get(); rect && rect->sizeDelta.x != inset) rect->sizeDelta.x = inset;
    if (engine::RectTransform* bar = eventsBar.Get()) {
        const float scale = std::min(1.f, bounds.width / kMapMaxWidth);
        if (bar->localScale.x != scale) bar->localScale = {scale, scale, 1};
        if (engine::RectTransform* map = mapArea.Get()) {
            // At 640 wide, a 212 high bar under a 132 top bar gives about -320.
            const float top = -(topBarHeight + bar->sizeDelta.y * scale);
            if (map->offsetMax().y != top) map->SetOffsetMax({map->offsetMax().x, top});
        }
    }
    if (engine::RectTransform* back = backdrop.Get()) {
        const float cover = std::max({1.f, bounds.width / back->sizeDelta.x, bounds.height / back->sizeDelta.y});
        if (back->localScale.x != cover) back->localScale = {cover, cover, 1};
    }
}

}  // namespace scenes
