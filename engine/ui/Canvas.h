#pragma once
// The root of an interface tree drawn over the screen. The layout is made for a reference screen (720 x 1280
// canvas units, portrait); on another screen the canvas is scaled by one factor, blended between fitting the
// width and fitting the height (0 = width, 1 = height, in between geometrically), and its rectangle is the
// screen divided by that factor. Canvases draw in their sort order, lowest first; children in hierarchy order.
// An overlay canvas draws over the world; a camera canvas stands at the camera's far plane, behind every
// sprite of the world (a level's background behind the board).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    float referencePixelsPerUnit = 100;  // how many canvas units a sprite's world unit makes (native sizes)

    static float ScaleFactorFor(Vector2 screenPixels, Vector2 reference, float match);

    // Screen pixels per canvas unit, as of the last fit.
    float scaleFactor() const { return currentScale; }
    // Sizes the canvas's rectangle to a screen of that many pixels.
    void FitToScreen(Vector2 screenPixels);
    // A canvas inside another canvas draws as part of it.
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float currentScale = 1;
};

}  // namespace engine
