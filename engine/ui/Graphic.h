#pragma once
// Base of what a canvas draws (pictures and texts): a colour that tints it, and whether the pointer hits it.
// On top of its colour a graphic carries a fade colour (white until faded) that cross-fades drive: button
// tints and popup backgrounds fade it, so the colour the scene set stays as it was.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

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

    // What is drawn: the colour times the fade colour.
    Color drawnColor() const;
    Color fadeColor() const { return fade; }
    // Sets the fade colour at once, ending a running cross-fade.
    void SetFadeColor(Color value);
    // Fades the fade colour to `target` over `duration` seconds (real seconds when `ignoreTimeScale`),
    // its colour and alpha as told; a new cross-fade replaces a running one. On an object that is not
    // shown, or with no duration, the target is set at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Called by the canvas pass once the object's rectangle is placed for this frame.
    virtual void Draw(const UiDrawContext& context) = 0;

private:
    Routine Co_CrossFade(Color from, Color to, float duration, bool ignoreTimeScale);

    Color fade = Color::White();
    RoutineHandle fadeRoutine;
};

}  // namespace engine
