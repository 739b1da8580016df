/*
 * Queues made-up pointer, key, wheel and text events on the current engine's InputState, which
 * applies them in its input stage once their frame comes. Click and KeyPress queue two events each
 * and take the release frame from the press just queued.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {

using Kind = InputState::EventKind;

void Queue(Kind kind, int frame, Vector2 position = {}, int button = 0, KeyCode key = KeyCode::None,
           std::string text = {}) {
    // A frame of -1 is passed on as it is; InputState::Queue raises it to the next frame.
    InputState::Current().Queue({frame, kind, position, button, key, std::move(text)});
}

}  // namespace

void ScriptedInput::PointerDown(Vector2 position, int frame, int button) { Queue(Kind::ButtonDown, frame, position, button); }
void ScriptedInput::PointerMove(Vector2 position, int frame) { Queue(Kind::Move, frame, position); }
void ScriptedInput::PointerUp(Vector2 position, int frame, int button) { Queue(Kind::ButtonUp, frame, position, button); }
void ScriptedInput::KeyDown(KeyCode key, int frame) { Queue(Kind::KeyDown, frame, {}, 0, key); }
void ScriptedInput::KeyUp(KeyCode key, int frame) { Queue(Kind::KeyUp, frame, {}, 0, key); }
void ScriptedInput::Wheel(Vector2 steps, int frame) { Queue(Kind::Wheel, frame, steps); }
void ScriptedInput::Text(const std::string& utf8, int frame) { Queue(Kind::Text, frame, {}, 0, KeyCode::None, utf8); }
// Takes effect at once, unlike the queued events.
void ScriptedInput::SetScreenSize(Vector2 pixels) { InputState::Current().SetScreenSize(pixels); }
int ScriptedInput::pendingCount() { return InputState::Current().pendingCount(); }

// The release goes one frame after the frame the press was resolved to ("next frame" included).
void ScriptedInput::Click(Vector2 position, int frame, int button) {
    PointerDown(position, frame, button);
    // With the frame count at 10, -1 puts the press in frame 11 and the release in 12; adding 1 to
    // the -1 itself would put both in 11.
    PointerUp(position, InputState::Current().lastQueuedFrame() + 1, button);
}

void ScriptedInput::KeyPress(KeyCode key, int frame) {
    KeyDown(key, frame);
    // lastQueuedFrame reads the newest event, so nothing may be queued between these two calls.
    KeyUp(key, InputState::Current().lastQueuedFrame() + 1);
}

}  // namespace engine
