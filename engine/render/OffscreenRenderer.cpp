/*
 * Draws frames into a memory surface through SDL's software renderer, and counts a present only
 * when the pending calls changed what is shown.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    // At least one pixel each way, so a zero or negative size still gives a surface.
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("The off-screen renderer could not start: ") + SDL_GetError());
        return;
    }
    Attach(renderer, true);
    Clear(Color::Black());
}

OffscreenRenderer::~OffscreenRenderer() {
    // Detached first, because the renderer draws into the surface freed next.
    Detach();
    if (surface) SDL_FreeSurface(surface);
}

void OffscreenRenderer::Present() {
    DrawPending();
    std::vector<RectInt> areas;
    bool whole = false;
    if (TakeShownChanges(areas, whole)) {
        if (sdl()) SDL_RenderFlush(sdl());
        CountPresent();
    }
    EndFrame();
}

}  // namespace engine
