/*
 * Opens a resizable window with an SDL renderer, keeps its proportions and paces the frames. An
 * SDL event watch only notes that the window was resized, and Present acts on the note after the
 * frame has been shown. If a step of opening fails, the constructor logs it and returns early, and
 * the other methods check for what is absent.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The largest window of the screen's shape that fits the desktop (title bar and panels left free).
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The scale never exceeds 1, so a window is only made smaller. For 1600 x 1200 in a usable
    // 1920 x 1000, the height decides: 920 / 1200 gives 1227 x 920.
    const double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.92 / height});
    width = std::max(1, static_cast<int>(std::lround(width * scale)));
    height = std::max(1, static_cast<int>(std::lround(height * scale)));
}

}  // namespace

WindowRenderer::WindowRenderer(int screenWidth, int screenHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No video: ") + SDL_GetError());
        return;
    }
    videoUp = true;
    int width = std::max(screenWidth, 1), height = std::max(screenHeight, 1);
    // Taken from the requested size, before fitting rounds it, so that rounding errors do not
    // build up over later resizes.
    shape = static_cast<float>(height) / width;
    FitToDesktop(width, height);
    const std::string title = Application::productName();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return;
    }
    Attach(renderer);
    SDL_AddEventWatch(&WindowRenderer::WatchEvent, this);
    lastPresent = SDL_GetPerformanceCounter();
}

WindowRenderer::~WindowRenderer() {
    // The watch goes first, so that no event reaches an object being torn down; the window goes
    // before the video subsystem it depends on.
    if (window) SDL_DelEventWatch(&WindowRenderer::WatchEvent, this);
    Detach();
    if (window) SDL_DestroyWindow(window);
    // SDL counts subsystem starts, so this must match one that succeeded.
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int WindowRenderer::WatchEvent(void* self, SDL_Event* event) {
    auto* renderer = static_cast<WindowRenderer*>(self);
    // Key repeats are ignored, or holding F11 would keep switching back and forth.
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_F11 && !event->key.repeat)
        renderer->ToggleFullScreen();
    // Resizing from inside the event pump could re-enter it; the shape is mended at the next Present.
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_RESIZED &&
        event->window.windowID == SDL_GetWindowID(renderer->window))
        renderer->resized = true;
    return 0;
}

void WindowRenderer::KeepShape() {
    resized = false;
    // A maximised or full-screen window takes its size from the desktop and is left alone.
    if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The width leads: at shape 0.5625, a window dragged to 1000 x 700 goes to 1000 x 563.
    int wantedHeight = static_cast<int>(std::lround(width * shape));
    // One pixel of difference is accepted as rounding; otherwise a resize could set off another
    // one.
    if (width <= 0 || std::abs(wantedHeight - height) <= 1) return;
    int wantedWidth = width;
    FitToDesktop(wantedWidth, wantedHeight);
    SDL_SetWindowSize(window, wantedWidth, wantedHeight);
}

bool WindowRenderer::isFullScreen() const {
    // The desktop flag includes the plain full-screen bit, so the whole mask is compared.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowRenderer::ToggleFullScreen() {
    if (!window) return;
    if (SDL_SetWindowFullscreen(window, isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Full screen could not be toggled: ") + SDL_GetError());
}

void WindowRenderer::Present() {
    if (sdl()) SDL_RenderPresent(sdl());
    EndFrame();
    if (resized) KeepShape();
    // Without vsync (or on a display faster than 60 Hz) the loop would spin; the game is made for 60 frames.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent) / frequency;
    // The cast drops the fraction: after 10 ms, 6.67 remain and the delay is 6.
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    // Read after the delay, so the next frame's time does not include this wait.
    lastPresent = SDL_GetPerformanceCounter();
}

}  // namespace engine
