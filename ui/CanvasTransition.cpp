/*
 * Forwards the tab's settings to its TransitionEX, and does nothing when that reference is empty.
 */
#include "ui/CanvasTransition.h"

void CanvasTransition::TransitionCanvas() {
    if (TransitionEX* transition = _transitionEX.Get())
        transition->ChangeCanvas(_canvasGroup.Get(), _transitionOrder, _fadeOutPrevCanvas, duration, color, myScene);
}

void CanvasTransition::TransitionCanvas(bool isOn) {
    if (isOn) TransitionCanvas();
}
