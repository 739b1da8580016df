#pragma once
// The input of one Engine (a service with the first hook of the input stage): what is held, what changed
// this frame, the touches derived from the pointer, and the scripted events still to come. Each frame it
// forgets the last frame's changes, applies the scripted events due, then reads the platform's events
// when told to (a window run). The composition root makes it before anything else adds an input hook.
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class Engine;

class InputState final {
public:
    explicit InputState(Engine& engine);
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    static InputState& Of(Engine& engine);
    static InputState& Current();

    // Reads SDL's events each frame (keys, mouse, text, window focus and close).
    void UsePlatformEvents(bool on) { platformEvents = on; }

    // What the platform or a script reports during the input stage.
    void PointerMoved(Vector2 position);
    void ButtonChanged(int button, bool down, Vector2 position);
    void KeyChanged(KeyCode key, bool down);
    void Wheel(Vector2 steps) { wheel += steps; }
    void TextTyped(const std::string& utf8) { text += utf8; }
    void SetScreenSize(Vector2 pixels) { screen = pixels; }

    enum class EventKind { Move, ButtonDown, ButtonUp, KeyDown, KeyUp, Wheel, Text };
    struct ScriptedEvent {
        int frame = 0;
        EventKind kind = EventKind::Move;
        Vector2 position;
        int button = 0;
        KeyCode key = KeyCode::None;
        std::string text;
    };
    // This frame's key presses are not seen by anyone after the caller: something over the whole app (a
    // video) took them. Releases and held keys stay, so a key let go later is let go for the game too.
    void DropKeyPresses() { keys.down.reset(); }

    // A frame below the next one is taken as the next one.
    void Queue(ScriptedEvent event);
    int pendingCount() const { return static_cast<int>(scripted.size()); }
    int lastQueuedFrame() const { return scripted.empty() ? 0 : scripted.back().frame; }

    // Read by the Input facade.
    Vector2 pointer;
    Vector2 wheel;
    std::string text;
    Vector2 screen{720, 1280};
    std::vector<Touch> touches;
    bool multiTouchEnabled = true;  // off: only the first finger is a touch
    bool windowFocused = true;    // the app is in the background while the window
    bool windowMinimised = false; // has lost the focus or is minimised
    bool held(int button) const { return Valid(button) && buttons[button].held; }
    bool pressed(int button) const { return Valid(button) && buttons[button].down; }
    bool released(int button) const { return Valid(button) && buttons[button].up; }
    bool keyHeld(KeyCode key) const { return keys.held.test(Index(key)); }
    bool keyPressed(KeyCode key) const { return keys.down.test(Index(key)); }
    bool keyReleased(KeyCode key) const { return keys.up.test(Index(key)); }
    bool anyPressed() const { return keys.down.any() || pressed(0) || pressed(1) || pressed(2); }

private:
    struct Button {
        bool held = false, down = false, up = false;
    };
    struct Keys {
        std::bitset<static_cast<std::size_t>(KeyCode::Count)> held, down, up;
    };
    static bool Valid(int button) { return button >= 0 && button < 3; }
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void RunFrame();
    void ApplyScripted(int frame);
    void UpdateTouches();

    Engine& owner;
    int hookId = 0;
    bool platformEvents = false;
    std::array<Button, 3> buttons{};
    Keys keys;
    std::vector<ScriptedEvent> scripted;  // in the order queued
    std::vector<Touch> lastTouches;
};

// Reads SDL's pending events into the state (and the window's focus and close into the engine).
void PumpPlatformEvents(Engine& engine, InputState& state);

}  // namespace engine
