#pragma once
// The player's input as the game reads it, for the current frame of the current Engine: the pointer (mouse
// buttons 0 left, 1 right, 2 middle), the wheel, touches, keys and typed text. "Down" and "Up" are true only
// in the frame the press or release happened in; "held" from the press frame until the release frame.
//
// Screen positions are pixels of the drawn screen with the origin at the bottom-left and y up, as the
// interface and the camera measure the screen (the renderer's rows run from the top: y = height - row).
//
// Touches come from the mouse: while the left button is held, finger 0 is at the pointer; holding Ctrl adds
// finger 1 at the pointer's mirror image through the screen's centre, so that dragging pinches and spreads.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButtonUp(int button);    // released this frame
    static Vector2 mouseScrollDelta();           // wheel steps this frame (y > 0: away from the player)

    // Whether more than one finger counts (on by default); off, a second finger is no touch at all.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static int touchCount();
    static Touch GetTouch(int index);  // 0 <= index < touchCount(); otherwise a default touch
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();        // a key or mouse button went down this frame
    static std::string inputString();  // UTF-8 text typed this frame (for input fields)

    // The drawn screen's size in pixels (kept up to date by the event pump; 720 x 1280 until then).
    static Vector2 screenSize();
};

}  // namespace engine
