#pragma once
// Reading back what the screen shows, for pictures the game takes of itself (a level's board): a request
// made during a frame is answered once that frame is drawn, before it is shown, with the part of the
// screen asked for. The part is held to the screen first, so an area that reaches past an edge gives what
// lies on screen of it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace engine {

class ScreenCapture {
public:
    // `area` in screen pixels with the origin at the bottom-left (as Input and the camera give points).
    // `done` runs in this frame's drawing stage, after everything else is drawn, with the pixels of the area
    // (rows from the top); the picture is empty when nothing draws or no part of the area is on screen.
    static void RequestAfterDrawing(Rect area, std::function<void(PixelImage)> done);

    // The whole pixels of `area` (bottom-left origin) that lie on a screen of that size.
    static RectInt HeldToScreen(Rect area, int screenWidth, int screenHeight);
    // The part `area` (bottom-left origin, already on screen) of a screen read back with rows from the top.
    static PixelImage Cut(const PixelImage& screen, RectInt area);
};

}  // namespace engine
