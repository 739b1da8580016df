#pragma once
// Screen points and interface rectangles: the one place the pointer's screen position is carried into a
// rectangle's own space, so that hit tests, clipping and dragging agree on where the pointer is.
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

namespace UiGeometry {

// The screen point in the rectangle's own space (pivot at the origin). False when the rectangle is
// squashed flat (a zero scale somewhere above, as a popup has before it grows open).
bool ScreenToLocal(RectTransform& rect, Vector2 screen, Vector2& local);
// Whether the screen point lies on the rectangle.
bool Contains(RectTransform& rect, Vector2 screen);
// The screen rectangle that covers the rectangle (its bounds when turned).
Rect ScreenBounds(RectTransform& rect);
// The overlap of two rectangles (empty, width and height 0, when they do not meet).
Rect Intersect(Rect a, Rect b);

}  // namespace UiGeometry

}  // namespace engine
