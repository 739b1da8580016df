#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.f;
    // Blending the logarithms keeps the blend fair: twice as wide and half as tall gives 1 at 0.5.
    const float widthLog = std::log2(screen.x / reference.x);
    const float heightLog = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::LerpUnclamped(widthLog, heightLog, Mathf::Clamp01(match)));
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::FitToScreen(Vector2 screen) {
    currentScale = ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // World space is the screen in pixels, y up from the bottom-left; the canvas sits centred on it.
    rt->anchorMin = rt->anchorMax = Vector2::Zero();
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = screen / currentScale;
    rt->anchoredPosition = screen / 2;
    rt->localScale = {currentScale, currentScale, 1};
    rt->localRotation = 0;
    rt->localPosition = {rt->anchoredPosition.x, rt->anchoredPosition.y, rt->localPosition.z};
    rt->RefreshFromParent();
}

bool Canvas::isRootCanvas() const {
    GameObject* up = gameObject() ? gameObject()->parent() : nullptr;
    return !up || !up->GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
    // A canvas inside another one is laid out by its parent like any rectangle.
    if (isRootCanvas()) FitToScreen(CanvasSystem::ScreenSize());
}

void Canvas::OnEnable() {
    CanvasSystem::Of(Engine::Current()).Add(this);
    // A shown interface takes the pointer.
    EventSystem::Of(Engine::Current());
}

void Canvas::OnDisable() {
    if (CanvasSystem* system = Engine::Current().GetService<CanvasSystem>()) system->Remove(this);
}

}  // namespace engine
