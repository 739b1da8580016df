#pragma once
// SDL2's accelerated renderer in a desktop window. The window opens in the screen's shape (720 x 1280
// portrait unless told otherwise), as large as fits the desktop, resizable (a resized window is brought
// back to that shape, keeping its new width, unless maximised or full screen), and sharp on high-density
// screens (the renderer draws in the window's drawable pixels). F11 toggles desktop full screen. Present
// keeps the frame loop at 60 frames a second (vsync when the display gives it, a short sleep otherwise).
// ReadPixels reads the frame being drawn: call it after drawing and before Present (a shown frame is gone).
#include <cstdint>

#include "engine/render/SdlRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class WindowRenderer final : public SdlRenderer {
public:
    WindowRenderer(int screenWidth, int screenHeight);
    ~WindowRenderer() override;
    bool ok() const { return window != nullptr && sdl() != nullptr; }

    void Present() override;
    void ToggleFullScreen();
    bool isFullScreen() const;

private:
    static int WatchEvent(void* self, SDL_Event* event);
    void KeepShape();

    SDL_Window* window = nullptr;
    float shape = 16.f / 9.f;  // height / width of the screen
    bool resized = false;      // the window was resized since the last frame
    bool videoUp = false;
    uint64_t lastPresent = 0;  // performance counter at the last Present
};

}  // namespace engine
