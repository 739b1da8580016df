#pragma once
// Base of what a canvas draws (pictures and texts): a colour that tints it, and whether the pointer hits it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;
struct UiDrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest canvas above (or on) the object

    // Called by the canvas pass once the object's rectangle is placed for this frame.
    virtual void Draw(const UiDrawContext& context) = 0;
};

}  // namespace engine
