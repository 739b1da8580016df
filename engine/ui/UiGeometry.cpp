/*
 * Converts between screen points and interface rectangles for hit tests and clipping bounds,
 * treating screen and world coordinates as one space.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::UiGeometry {

namespace {

constexpr float kFlat = 1e-6f;

}  // namespace

bool ScreenToLocal(RectTransform& rect, Vector2 screen, Vector2& local) {
    rect.Refresh();
    const Vector3 scale = rect.lossyScale();
    // A scale this near zero cannot be inverted; `local` is then left unwritten.
    if (std::fabs(scale.x) < kFlat || std::fabs(scale.y) < kFlat) return false;
    local = rect.InverseTransformPoint(Vector3(screen)).xy();
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool Contains(RectTransform& rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenToLocal(rect, screen, local)) return false;
    const Rect r = rect.rect();
    // Inclusive on every edge: a tap on the shared edge of two buttons goes to the one drawn on top.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

// The upright box around all four corners, so rotation enlarges it: a square of side 10 turned 45
// degrees gives about 14.1 by 14.1.
Rect ScreenBounds(RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that merely touch count as disjoint: spans 0 to 10 and 10 to 20 give size zero,
    // never a negative one.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::UiGeometry
