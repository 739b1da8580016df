#pragma once
// What the event system tells a handler about the pointer: where it is and was pressed, what it pressed,
// whether it is dragging. One record lives per pointer for the whole press, so handlers see the same
// press from down to up.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    PointerButton button = PointerButton::Left;
    Vector2 position;       // screen pixels, bottom-left origin
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;    // wheel steps this frame

    Ref<GameObject> pointerEnter;       // the object under the pointer that took the enter
    Ref<GameObject> pointerPress;       // the object that took the down (and will take the up)
    Ref<GameObject> rawPointerPress;    // the object hit at the press, handler or not
    Ref<GameObject> pointerDrag;        // the object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;  // the topmost object hit this frame

    bool eligibleForClick = false;  // down and up on the same target make a click while this holds
    bool dragging = false;
    bool useDragThreshold = true;   // a handler of the potential drag may switch it off
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
