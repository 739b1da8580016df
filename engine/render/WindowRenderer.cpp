/*
 * Opens the window, draws through SDL's accelerated renderer or a canvas in memory, and shows the
 * result. Events mostly raise flags: BeginFrame turns a lost picture into a whole redraw, and
 * Present draws what is pending, shows it, mends the window's shape and then paces the loop. In
 * software the canvas belongs to this class and must outlive the renderer drawing into it.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawingChoice.h"

namespace engine {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The largest window of the screen's shape that fits the desktop (title bar and panels left free).
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // One factor for both sides keeps the shape, and 1.0 keeps a small window from being enlarged.
    // For 720 x 1280 on a usable 1920 x 1040 the candidates are 1, 2.533 and 0.7475, so the window
    // becomes 538 x 957.
    const double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.92 / height});
    width = std::max(1, static_cast<int>(std::lround(width * scale)));
    height = std::max(1, static_cast<int>(std::lround(height * scale)));
}

// Size changes count whoever makes them, the program or the user, since either way the old picture
// no longer fits the window.
bool LosesThePicture(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

}  // namespace

WindowRenderer::WindowRenderer(int screenWidth, int screenHeight) {
    const DrawingChoice chosen = ChooseWindowDrawing();  // before the video starts here
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No video: ") + SDL_GetError());
        return;
    }
    // From here the destructor has a subsystem to quit, even when a later step of the constructor
    // fails.
    videoUp = true;
    software = chosen.software;
    // The window's own picture in memory goes to the display directly, not through an OpenGL texture.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    int width = std::max(screenWidth, 1), height = std::max(screenHeight, 1);
    // Taken before fitting, so rounding to the desktop does not bend it; both sides are at least
    // 1, so the division is sound. A 720 x 1280 screen gives 1.778.
    shape = static_cast<float>(height) / width;
    FitToDesktop(width, height);
    const std::string title = Application::productName();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return;
    }
    if (!software) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
            Attach(renderer, false);
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            choice = std::string("SDL's accelerated renderer (") + (info.name ? info.name : "?") + ", vsync), as " + chosen.reason;
        } else {
            Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
            software = true;
            // The same hint as on the direct software path, which was skipped while software was
            // still false. It has to be set before the window's surface is first asked for.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    if (software) {
        if (!FitSoftwareCanvas()) return;
        choice = "SDL's software renderer, only the changed rectangles put on the window, as " + chosen.reason;
    }
    Log::Info("Drawing with " + choice);
    // Registered last, once window and renderer exist, because WatchEvent uses this object as soon
    // as an event arrives.
    SDL_AddEventWatch(&WindowRenderer::WatchEvent, this);
    lastPresent = SDL_GetPerformanceCounter();
}

WindowRenderer::~WindowRenderer() {
    // The teardown order matters: first the watch, which holds a pointer to this object, then the
    // renderer, then the canvas and window it draws on, and the video subsystem last.
    if (window) SDL_DelEventWatch(&WindowRenderer::WatchEvent, this);
    Detach();
    if (canvas) SDL_FreeSurface(canvas);
    if (window) SDL_DestroyWindow(window);
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Gives the canvas the window's size in pixels, which on a high-density screen is larger than its
// size in window units. A canvas that already fits is kept with its picture. The replacement is
// fully made before anything is let go, so on failure the old canvas and renderer stay in use.
bool WindowRenderer::FitSoftwareCanvas() {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (canvas && canvas->w == width && canvas->h == height) return true;
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = made ? SDL_CreateSoftwareRenderer(made) : nullptr;
    if (!renderer) {
        Log::Error(std::string("No software renderer for the window: ") + SDL_GetError());
        if (made) SDL_FreeSurface(made);
        return false;
    }
    Attach(renderer, true);  // the old renderer goes before its surface
    if (canvas) SDL_FreeSurface(canvas);
    canvas = made;
    // The new canvas holds no earlier picture, so showing changed areas alone would leave the rest
    // of the window wrong.
    presentWhole = true;
    return true;
}

// SDL calls this as an event is queued, ahead of normal event handling, and ignores the return
// value of a watch. Window events are matched by id, so those of another window are passed over.
int WindowRenderer::WatchEvent(void* self, SDL_Event* event) {
    auto* renderer = static_cast<WindowRenderer*>(self);
    // Key repeats are skipped, so holding F11 toggles once instead of flickering.
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_F11 && !event->key.repeat)
        renderer->ToggleFullScreen();
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(renderer->window)) {
        // Resizing from inside the event pump could re-enter it; the shape is mended at the next Present.
        if (event->window.event == SDL_WINDOWEVENT_RESIZED) renderer->resized = true;
        if (LosesThePicture(event->window.event)) renderer->showWhole = true;
    }
    // After such a reset the contents of render targets are gone, so the picture has to be drawn
    // anew.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) renderer->showWhole = true;
    return 0;
}

void WindowRenderer::BeginFrame() {
    if (!showWhole) return;
    // Cleared before the work, so an event that arrives during the redraw raises it again for the
    // next frame. The canvas is fitted before RedrawWhole, which would otherwise mark a canvas
    // about to be replaced.
    showWhole = false;
    if (software) FitSoftwareCanvas();
    RedrawWhole();
    presentWhole = true;
}

void WindowRenderer::KeepShape() {
    resized = false;
    // A maximised or full-screen window has its size from the desktop. The desktop full-screen
    // flag includes the plain full-screen bit, so this mask catches both kinds.
    if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    int wantedHeight = static_cast<int>(std::lround(width * shape));
    // With shape 1.778 a window dragged to 600 x 1000 wants a height of 1067 and is changed; one
    // of 600 x 1066 is left alone. The pixel of tolerance keeps rounding from causing endless
    // corrections.
    if (width <= 0 || std::abs(wantedHeight - height) <= 1) return;
    int wantedWidth = width;
    FitToDesktop(wantedWidth, wantedHeight);
    SDL_SetWindowSize(window, wantedWidth, wantedHeight);
}

bool WindowRenderer::isFullScreen() const {
    // The desktop flag is made of two bits, so the whole mask is compared; a bare test for
    // non-zero would also accept exclusive full screen.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowRenderer::ToggleFullScreen() {
    if (!window) return;
    if (SDL_SetWindowFullscreen(window, isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Full screen could not be toggled: ") + SDL_GetError());
}

PixelImage WindowRenderer::ReadShownPixels() {
    if (!software) return ReadPixels();
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown) return {};
    PixelImage image(shown->w, shown->h);
    // This surface borrows the image's own buffer, so the blit converts the window's format to
    // RGBA straight into the result, and freeing the surface leaves the pixels in place.
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32, image.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (into) {
        SDL_SetSurfaceBlendMode(shown, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(shown, nullptr, into, nullptr);
        SDL_FreeSurface(into);
    }
    return image;
}

void WindowRenderer::SetWindowSize(int width, int height) {
    if (window) SDL_SetWindowSize(window, std::max(width, 1), std::max(height, 1));
}

void WindowRenderer::SetShown(bool shown) {
    if (!window) return;
    if (shown) SDL_ShowWindow(window);
    else SDL_HideWindow(window);
}

void WindowRenderer::ShowSoftware(const std::vector<RectInt>& areas, bool whole) {
    // SDL batches draw commands; without the flush the canvas could still lack the latest ones
    // when it is copied.
    SDL_RenderFlush(sdl());
    // Fetched on every show, because a resize makes an earlier window surface invalid.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target || !canvas) return;
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
    // Areas are in canvas pixels and only match a window surface of the same size; otherwise
    // everything is copied.
    if (whole || target->w != canvas->w || target->h != canvas->h) {
        SDL_BlitSurface(canvas, nullptr, target, nullptr);
        SDL_UpdateWindowSurface(window);
        return;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (const RectInt& area : areas) {
        SDL_Rect from{area.x, area.y, area.width, area.height};
        SDL_Rect to = from;
        // The blit writes the clipped rectangle back into `to`, so the update list holds only what
        // was really copied.
        SDL_BlitSurface(canvas, &from, target, &to);
        rects.push_back(to);
    }
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

void WindowRenderer::Present() {
    if (!sdl()) return;
    if (showWhole) BeginFrame();  // lost while no frame began: a window without a camera
    DrawPending();
    std::vector<RectInt> areas;
    bool whole = false;
    const bool changed = TakeShownChanges(areas, whole);
    // A hidden or minimised window shows nothing: it is shown whole when it comes back.
    const bool hidden = (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
    if (hidden) {
        // TakeShownChanges has already consumed this frame's changes, so they are remembered as
        // one whole show for later.
        presentWhole = true;
    } else if (changed || presentWhole) {
        if (software) {
            ShowSoftware(areas, whole || presentWhole);
        } else {
            EnsurePicture();
            SDL_RenderPresent(sdl());
            PictureShown();
        }
        presentWhole = false;
        CountPresent();
    }
    EndFrame();
    // Mended only after showing, outside the event pump; the size change this causes is drawn by a
    // later frame.
    if (resized) KeepShape();
    // Without vsync (or on a display faster than 60 Hz) the loop would spin; the game is made for 60 frames.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Counts the whole frame, including any wait for vsync. A frame that took 10 ms leaves 6.67
    // ms, cut to a sleep of 6 ms; one of 17 ms does not sleep.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent) / frequency;
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    // Read after the sleep, so the next frame is measured from its own start.
    lastPresent = SDL_GetPerformanceCounter();
}

}  // namespace engine
