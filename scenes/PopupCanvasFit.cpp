/*
 * Switches a popup canvas between fitting the screen's width and its height, checked on enable and
 * every frame.
 */
#include "scenes/PopupCanvasFit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"

namespace scenes {

void PopupCanvasFit::Fit() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    const engine::Vector2 screen = engine::CanvasSystem::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;  // a minimised window keeps the fit it had
    const engine::Vector2 reference = canvas->referenceResolution;
    // Compares aspects without dividing: at 1080 x 2400 against 720 x 1280, 1728000 > 1382400
    // gives 0, the width.
    const float match = screen.y * reference.x > screen.x * reference.y ? 0.f : 1.f;
    if (canvas->matchWidthOrHeight == match) return;
    canvas->matchWidthOrHeight = match;
    canvas->FitToScreen(screen);
}

}  // namespace scenes
