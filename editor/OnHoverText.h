#pragma once
// The editor's tooltip: a short help text on a dark plate that follows the pointer while it is over a
// control that carries one (HoverTip), and hides away when it leaves.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class OnHoverText final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> ThisTransform;
    engine::Ref<engine::GameObject> BackTransform;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> targetRectTr;
    engine::Vector2 finalPosition;
    engine::Vector2 hidePos{-200, 2000};
    engine::Vector2 offset{18, -12};  // from the pointer to the tooltip's corner

    void Awake() override;
    void Update() override;
    void OnPointerEnter(const std::string& text);
    void OnPointerExit();
};

// A control's help text for the tooltip.
class HoverTip final : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    std::string text;
    engine::Ref<OnHoverText> tooltip;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnDisable() override;
};
