#pragma once
// Clips what is drawn below its object to the object's rectangle (the screen rectangle that covers it), and
// keeps the pointer from hitting what is clipped away: a list's rows scrolled out of its viewport can be
// neither seen nor tapped.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectMask final : public Component {
public:
    // The clip in screen pixels, bottom-left origin (as the pointer measures the screen).
    Rect ScreenClipRect() const;
};

}  // namespace engine
