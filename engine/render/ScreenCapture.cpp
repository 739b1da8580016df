/*
 * Answers a request for part of the screen from a one-time hook in the Draw stage, which reads the
 * renderer's pixels and cuts the area out. Areas count y from the bottom while the pixels read
 * back run from the top, so the cut turns the vertical position over. With no renderer or nothing
 * on screen, `done` still runs, with an empty picture.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

// The edges are floored, not the size: x 10.5 with width 5.5 covers columns 10 to 15, and an area
// starting at 16 meets it without gap or overlap.
RectInt ScreenCapture::HeldToScreen(Rect area, int screenWidth, int screenHeight) {
    const int x0 = std::clamp(static_cast<int>(std::floor(area.x)), 0, std::max(0, screenWidth));
    const int y0 = std::clamp(static_cast<int>(std::floor(area.y)), 0, std::max(0, screenHeight));
    const int x1 = std::clamp(static_cast<int>(std::floor(area.x + area.width)), 0, std::max(0, screenWidth));
    const int y1 = std::clamp(static_cast<int>(std::floor(area.y + area.height)), 0, std::max(0, screenHeight));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// On a screen 100 high, y 10 with height 20 starts at row 100 - (10 + 20) = 70 from the top.
PixelImage ScreenCapture::Cut(const PixelImage& screen, RectInt area) {
    const RectInt held = HeldToScreen({static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                                       static_cast<float>(area.height)},
                                      screen.width, screen.height);
    if (held.width <= 0 || held.height <= 0 || screen.empty()) return {};
    // Screen row r from the top holds the points of height screen.height - 1 - r.
    return screen.Cut({held.x, screen.height - (held.y + held.height), held.width, held.height});
}

void ScreenCapture::RequestAfterDrawing(Rect area, std::function<void(PixelImage)> done) {
    Engine& engine = Engine::Current();
    // A hook added now comes after every system that draws, which were all made before the game asks; it
    // answers once and goes.
    auto id = std::make_shared<int>(0);
    *id = engine.AddHook(FrameStage::Draw, [&engine, id, area, done = std::move(done)] {
        // The id is shared because AddHook returns it only after this lambda has been made.
        engine.RemoveHook(*id);
        Renderer* renderer = CurrentRenderer();
        if (!renderer) {
            done({});
            return;
        }
        const RectInt held = HeldToScreen(area, renderer->width(), renderer->height());
        if (held.width <= 0 || held.height <= 0) {
            done({});
            return;
        }
        done(Cut(renderer->ReadPixels(), held));
    });
}

}  // namespace engine
