/*
 * Forwards each call to the InputState of the current Engine, which is created on first use, so a
 * read before any input gives the defaults.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {

Vector2 Input::mousePosition() { return InputState::Current().pointer; }
bool Input::GetMouseButton(int button) { return InputState::Current().held(button); }
bool Input::GetMouseButtonDown(int button) { return InputState::Current().pressed(button); }
bool Input::GetMouseButtonUp(int button) { return InputState::Current().released(button); }
Vector2 Input::mouseScrollDelta() { return InputState::Current().wheel; }

bool Input::multiTouchEnabled() { return InputState::Current().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { InputState::Current().multiTouchEnabled = enabled; }
int Input::touchCount() { return static_cast<int>(InputState::Current().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& all = InputState::Current().touches;
    // The default touch has finger 0 and phase Began, so the result alone does not show that the
    // index was out of range; compare with touchCount() first.
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : Touch{};
}
// Refers to the live list, which UpdateTouches refills in each input stage; copy it to keep
// touches across frames.
const std::vector<Touch>& Input::touches() { return InputState::Current().touches; }

// KeyCode::None reads as not held, since KeyChanged ignores it.
bool Input::GetKey(KeyCode key) { return InputState::Current().keyHeld(key); }
bool Input::GetKeyDown(KeyCode key) { return InputState::Current().keyPressed(key); }
bool Input::GetKeyUp(KeyCode key) { return InputState::Current().keyReleased(key); }
bool Input::anyKeyDown() { return InputState::Current().anyPressed(); }
std::string Input::inputString() { return InputState::Current().text; }
Vector2 Input::screenSize() { return InputState::Current().screen; }

}  // namespace engine
