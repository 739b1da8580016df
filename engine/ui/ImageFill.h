#pragma once
// The geometry of a filled image: which part of the sprite and of the rectangle a fill amount shows.
// Gauges fill straight (from one side), timers and cool-downs sweep round the centre.
#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Straight fills: Left/Bottom = 0, Right/Top = 1. Radial fills: Bottom = 0, Right = 1,
// Top = 2, Left = 3.
enum FillOrigin { FillOriginLeft = 0, FillOriginRight = 1, FillOriginBottom = 0, FillOriginTop = 1 };
enum FillOrigin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

struct FillPiece {
    Rect spriteRect;  // texture pixels, origin top-left (as sprites hold them)
    Rect localRect;   // the rectangle's own space, y up
};

// A straight fill (Horizontal or Vertical) of `amount` (clamped to 0..1).
FillPiece StraightFill(Rect spriteRect, Rect local, FillMethod method, int origin, float amount);

// How much of a point is shown by a radial fill, with a pixel-wide soft edge. `offset` is the point's
// distance from the centre in pixels, y up.
float RadialFillCoverage(Vector2 offset, int origin, bool clockwise, float amount);

// The pixels of `area` of `source` with a radial fill applied to their alpha.
PixelImage RadialFillPixels(const PixelImage& source, RectInt area, int origin, bool clockwise, float amount);

}  // namespace engine
