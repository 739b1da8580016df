/*
 * Places the child rectangles by their index under the owner, then reports the grid's total size
 * through onLaidOut. Their anchors, pivot, size and position are overwritten, so values set on
 * them by hand last only until the next layout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize = size;
    SetLayout();
}

void GridLayoutGroup::SetLayout() {
    // Never below one, since the row and column come from dividing by it.
    const int perRow = std::max(1, columns);
    GameObject* owner = gameObject();
    for (int i = 0; i < owner->childCount(); ++i) {
        auto* cell = dynamic_cast<RectTransform*>(owner->GetChild(i)->transform());
        // A child without a rectangle is skipped, but its index still counts, so its cell stays
        // empty.
        if (!cell) continue;
        const int row = i / perRow, column = i % perRow;
        cell->anchorMin = cell->anchorMax = {0, 1};
        cell->pivot = {0, 1};
        cell->sizeDelta = cellSize;
        // y grows upwards, so rows go down as negatives: child 8 of 7 columns is row 1, column 1,
        // which with 100-unit cells and a spacing of 10 gives (110, -110).
        cell->anchoredPosition = {static_cast<float>(column) * (cellSize.x + spacing.x), -static_cast<float>(row) * (cellSize.y + spacing.y)};
    }
    onLaidOut.Invoke(preferredSize());
}

Vector2 GridLayoutGroup::preferredSize() const {
    const int count = gameObject()->childCount();
    const int perRow = std::max(1, std::min(columns, count));
    // Rounds up: 8 children at 7 a row give (8 + 6) / 7 = 2 rows, and no children give 0.
    const int rows = (count + perRow - 1) / perRow;
    const float width = count > 0 ? static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x : 0;
    const float height = rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y : 0;
    return {width, height};
}

}  // namespace engine
