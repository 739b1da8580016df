#pragma once
// The desktop window. The window opens in the screen's shape (720 x 1280 portrait unless told otherwise), as
// large as fits the desktop, resizable (a resized window is brought back to that shape, keeping its new width,
// unless maximised or full screen), and sharp on high-density screens (it draws in the window's pixels). F11
// toggles desktop full screen. Present keeps the frame loop at 60 frames a second (vsync when the display
// gives it, a short sleep otherwise).
//
// How it draws suits the display: with a real graphics processor, SDL2's accelerated renderer with vsync (a
// changed frame is drawn whole there, an unchanged one is not shown again); where the only OpenGL is a software
// one (Mesa's llvmpipe, softpipe, swrast), or none, SDL2's software renderer on a picture in memory, of which
// only the changed rectangles are drawn and put on the window. SDL_RENDER_DRIVER chooses, when set. The choice
// is logged once. A window uncovered, restored, shown again or resized is drawn and shown whole.
// ReadPixels reads the current picture, whatever the last frames showed.
#include <cstdint>
#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Surface;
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
    // What the window itself shows now, as RGBA pixels (opaque): with software drawing, the picture the window
    // was last given, which holds only the areas put on it; otherwise the frame, as ReadPixels reads it.
    PixelImage ReadShownPixels();
    // What the desktop does to a window: a new size (as dragging its border), hidden and shown again.
    void SetWindowSize(int width, int height);
    void SetShown(bool shown);
    // Whether it draws with SDL's software renderer, and why it draws the way it does.
    bool drawsInSoftware() const { return software; }
    const std::string& drawingChoice() const { return choice; }

private:
    static int WatchEvent(void* self, SDL_Event* event);
    void KeepShape();
    void BeginFrame() override;
    bool FitSoftwareCanvas();
    void ShowSoftware(const std::vector<RectInt>& areas, bool whole);

    SDL_Window* window = nullptr;
    SDL_Surface* canvas = nullptr;  // software drawing: the picture, put on the window by its changed areas
    bool software = false;
    std::string choice;
    float shape = 16.f / 9.f;  // height / width of the screen
    bool resized = false;      // the window was resized since the last frame
    bool showWhole = false;    // the window's picture was lost (uncovered, restored, resized)
    bool presentWhole = false; // the next Present shows the whole picture
    bool videoUp = false;
    uint64_t lastPresent = 0;  // performance counter at the last Present
};

}  // namespace engine
