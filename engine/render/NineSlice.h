#pragma once
// How a sprite with a border is cut for stretching: corners keep their size (shrunk evenly when the
// destination is smaller than the two borders together), edges stretch along one axis, the middle along both.
// Pure geometry, shared by the renderers and the tests.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SlicePiece {
    Rect source;  // texture pixels, top-left origin
    Rect dest;    // screen pixels, top-left origin, before rotation
};

// `borderScale` is the screen pixels per border pixel. Pieces of zero size are left out.
std::vector<SlicePiece> SliceSprite(Rect source, SpriteBorder border, Rect dest, float borderScale);

}  // namespace engine
