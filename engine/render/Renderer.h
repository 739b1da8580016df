#pragma once
// The drawing surface the game's scenes paint on each frame. Two backends stand behind it: SDL2's
// accelerated renderer in a window, and SDL2's software renderer on an off-screen surface for headless
// runs, tests and screen read-back. Coordinates are screen pixels with the origin at the top-left.
//
// A frame is told from its clear on, every frame whole; what the renderer does with it is its own affair:
// the SDL renderers draw only what changed since the last frame, and nothing when nothing did.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// What the renderer did with the last frame it drew: nothing (it showed what the screen shows), some
// rectangles, or the whole screen.
struct FrameReport {
    enum class Drawn { Nothing, Areas, Whole };
    Drawn drawn = Drawn::Nothing;
    std::vector<RectInt> areas;  // the rectangles drawn again, when `drawn` is Areas
    int64_t pixels = 0;          // how many pixels were drawn again (overlaps counted twice)
    int calls = 0;               // the frame's drawing calls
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

    // Forgets what the screen shows: the next frame is drawn whole.
    virtual void RedrawWhole() {}
    virtual const FrameReport& lastFrame() const {
        static const FrameReport none;
        return none;
    }
    // How many frames have been shown (a frame the same as the last is not shown again).
    virtual int presentCount() const { return 0; }
};

// The renderer of the running app, set by app/main.cpp (or a test); null when nothing draws.
Renderer* CurrentRenderer();
void SetCurrentRenderer(Renderer* renderer);

}  // namespace engine
