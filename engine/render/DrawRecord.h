#pragma once
// One drawing call as the renderer keeps it: everything that decides its pixels (the picture, where and how
// it is placed, the clip in force) and the screen pixels it can touch. A frame is the list of its calls
// since the clear; two calls that are the same give the same pixels over the same ones below. Engine-internal.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

struct RecordedDraw {
    enum class Kind : uint8_t { Sprite, Fill };

    Kind kind = Kind::Sprite;
    bool clipped = false;
    Rect clip;               // the clip in force when `clipped` (the stack already intersected)
    SpriteDraw draw;         // a fill uses dest and tint only
    std::weak_ptr<Texture> texture;
    std::shared_ptr<Texture> held;   // kept until the call is drawn (a picture made just to be drawn once)
    uint64_t textureId = 0;
    uint32_t textureVersion = 0;
    FilterMode filter = FilterMode::Bilinear;
    Rect source;             // the sprite's rectangle in its texture
    SpriteBorder border;
    RectInt bounds;          // the screen pixels it may touch: a box around them, inside the screen and clip
    uint64_t hash = 0;

    bool SameAs(const RecordedDraw& other) const;
    // Fills `hash` from the fields above (after they are set).
    void Seal();
};

// The whole pixels a clip rectangle keeps: every pixel it touches.
RectInt ClipPixelBox(const Rect& clip);
// The box a piece placed at `dest` covers when turned by `degrees` clockwise about `pivot` (screen points).
Rect TurnedBox(Rect dest, Vector2 pivot, float degrees);

namespace Boxes {
bool Empty(const RectInt& r);
RectInt Intersect(const RectInt& a, const RectInt& b);
RectInt Union(const RectInt& a, const RectInt& b);
bool Overlap(const RectInt& a, const RectInt& b);
bool Inside(const RectInt& inner, const RectInt& outer);
int64_t Area(const RectInt& r);
// The pixels a float rectangle touches, widened by `margin` on every side.
RectInt Around(const Rect& r, int margin);
}  // namespace Boxes

}  // namespace engine
