// The window's events: keys, mouse, wheel and typed text into the input state; focus, minimising and the
// close button into the engine. Losing the focus or minimising is the app going to the background, so the
// game pauses and resumes by its own rules as it would on a phone.
#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {

// Keys with no match become KeyCode::None, which KeyChanged ignores.
KeyCode KeyFor(SDL_Keycode key) {
    // The ranges rely on both enumerations running on without gaps in the same order: SDLK_c is 2
    // past SDLK_a and gives the code 2 past A.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Window points to drawn pixels (a high-density screen draws more pixels than the window has points),
// with y turned up from the bottom as Input measures.
struct ScreenMapping {
    float scaleX = 1, scaleY = 1, height = 0;
    Vector2 size;
};

// Worked out anew for each mouse event, since the window may have been resized or moved to another
// display. A window of 360 x 640 points drawn at 720 x 1280 pixels gives scales of 2 and a height
// of 1280.
ScreenMapping MappingFor(Uint32 windowId) {
    ScreenMapping m;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return m;
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(renderer, &pixelsW, &pixelsH);
    // Without a renderer, or if its size can't be read, the window's own pixel size is used.
    if (pixelsW <= 0 || pixelsH <= 0) SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
    // A window with no area would mean a division by zero; its scales stay at 1.
    if (pointsW > 0 && pointsH > 0) {
        m.scaleX = static_cast<float>(pixelsW) / pointsW;
        m.scaleY = static_cast<float>(pixelsH) / pointsH;
    }
    m.height = static_cast<float>(pixelsH);
    m.size = {static_cast<float>(pixelsW), static_cast<float>(pixelsH)};
    return m;
}

// The added half aims at the middle of the point: with scale 1 and height 1280, row 0 gives y
// 1279.5 and row 1279 gives 0.5.
Vector2 ToScreen(const ScreenMapping& m, float x, float y) { return {(x + 0.5f) * m.scaleX, m.height - (y + 0.5f) * m.scaleY}; }

int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // ButtonChanged takes -1 as a move of the pointer with no button change.
        default: return -1;
    }
}

}  // namespace

void PumpPlatformEvents(Engine& engine, InputState& state) {
    SDL_Event event;
    // Drains the queue, so several events may land in one frame: the last pointer position wins,
    // while wheel steps and text add up.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: engine.RequestQuit(); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: state.windowFocused = false; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: state.windowFocused = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED: state.windowMinimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: state.windowMinimised = false; break;
                    default: break;
                }
                // Worked out from both flags after each window event, so regaining the focus does
                // not resume a window that is still minimised.
                engine.SetApplicationPaused(!state.windowFocused || state.windowMinimised);
                break;
            case SDL_MOUSEMOTION: {
                const ScreenMapping m = MappingFor(event.motion.windowID);
                // Keeps the screen size in the same pixels as the pointer, since UpdateTouches
                // subtracts one from the other to place finger 1.
                state.SetScreenSize(m.size);
                state.PointerMoved(ToScreen(m, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const ScreenMapping m = MappingFor(event.button.windowID);
                state.SetScreenSize(m.size);
                state.ButtonChanged(ButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                    ToScreen(m, static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            }
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports its steps with the opposite sign, so -1 turns them back.
                const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                // The precise values keep the fractions of a step that smooth wheels and touchpads
                // send.
                state.Wheel({event.wheel.preciseX * sign, event.wheel.preciseY * sign});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes the system send repeated downs; they are dropped here, so
                // holding it stays one press.
                if (!event.key.repeat) state.KeyChanged(KeyFor(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                break;
            // Typed text comes as its own event, apart from the keys, with the keyboard layout and
            // input method already applied.
            case SDL_TEXTINPUT: state.TextTyped(event.text.text); break;
            default: break;
        }
    }
}

}  // namespace engine
