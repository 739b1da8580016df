/*
 * Lays out the active children in two passes: the first adds up their widths and gaps, the second
 * places them from the start this gives.
 */
#include "scenes/MainScreenRow.h"

#include "engine/core/GameObject.h"
#include "scenes/UiTree.h"

namespace scenes {

void MarkRow::Arrange() {
    engine::RectTransform* row = RectOf(gameObject());
    if (!row) return;
    float total = 0;
    int shown = 0;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        total += RectOf(child.get())->sizeDelta.x;
        ++shown;
    }
    if (shown > 1) total += spacing * static_cast<float>(shown - 1);
    // Three tags of 186 with gaps of 8 take 574, so centred in a row of 680 they start at 53.
    float x = (row->rect().width - total) * alignment;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        engine::RectTransform* rect = RectOf(child.get());
        const engine::Vector2 at{x, 0};
        // Anchors and pivot sit at the left middle so that x counts from the row's left edge to
        // the child's.
        if (rect->anchorMin != engine::Vector2{0, 0.5f} || rect->anchorMax != engine::Vector2{0, 0.5f} ||
            rect->pivot != engine::Vector2{0, 0.5f} || rect->anchoredPosition != at) {
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
            rect->anchoredPosition = at;
        }
        x += rect->sizeDelta.x + spacing;
    }
}

}  // namespace scenes
