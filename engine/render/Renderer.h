#pragma once
// The drawing surface the game's scenes paint on each frame. Two backends stand behind it: SDL2's
// accelerated renderer in a window, and SDL2's software renderer on an off-screen surface for headless
// runs, tests and screen read-back. Coordinates are screen pixels with the origin at the top-left.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"

namespace engine {

// How one sprite is placed on the screen.
struct SpriteDraw {
    Rect dest;                    // screen pixels, top-left origin, before rotation
    Color tint = Color::White();  // multiplies the sprite's colours and alpha
    float rotationDegrees = 0;    // clockwise on screen, around `pivot`
    Vector2 pivot{0.5f, 0.5f};    // normalised inside `dest`, (0, 0) top-left
    bool flipX = false;
    bool flipY = false;
    bool nineSlice = true;        // stretch by the sprite's border when it has one
    float borderScale = 1;        // screen pixels per border pixel (an interface picture passes its canvas scale)
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The size of what is drawn, in pixels (the window's drawable size, or the off-screen surface's).
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void Clear(Color color) = 0;
    virtual void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) = 0;
    virtual void FillRect(Rect dest, Color color) = 0;
    // Clipping nests: each pushed rectangle is intersected with the one in force.
    virtual void PushClip(Rect screenRect) = 0;
    virtual void PopClip() = 0;
    // Shows the frame (a window presents it; the off-screen surface keeps it for read-back).
    virtual void Present() = 0;
    // What the screen shows now, as RGBA pixels.
    virtual PixelImage ReadPixels() = 0;
};

// The renderer of the running app, set by app/main.cpp (or a test); null when nothing draws.
Renderer* CurrentRenderer();
void SetCurrentRenderer(Renderer* renderer);

}  // namespace engine
