#pragma once
// SDL2's software renderer on an RGBA surface in memory: the screen of headless runs and tests, and
// what screen read-back reads from. Needs no window and no video driver.
#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

class OffscreenRenderer final : public SdlRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;
    bool ok() const { return sdl() != nullptr; }
    void Present() override;  // the surface keeps the frame; a frame the same as the last counts as no present

private:
    SDL_Surface* surface = nullptr;
};

}  // namespace engine
