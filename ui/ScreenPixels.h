#pragma once
// The size of the screen the game is drawn on, in pixels, as the fit reads it. Unlike the engine's own
// fallbacks this keeps a minimised window at 0 by 0, so that the fit can tell it has nothing to measure
// and keep the last fit instead of dividing by zero.
#include "engine/core/Math.h"

struct ScreenPixels final {
    ScreenPixels() = delete;

    // The drawing size of the running renderer (0 by 0 while the window is minimised), or the 720 x 1280
    // reference when nothing draws (a headless run without a renderer).
    static engine::Vector2 Current();
    static bool HasArea(engine::Vector2 size) { return size.x > 0 && size.y > 0; }
};
