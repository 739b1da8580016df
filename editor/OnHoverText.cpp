/*
 * Each control hands its text to one shared tooltip, which shows it on enter and hides it on exit.
 * The label's text doubles as the state: while it is empty, the per-frame positioning does
 * nothing.
 */
#include "editor/OnHoverText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"

void OnHoverText::Awake() {
    if (engine::GameObject* back = BackTransform.Get()) back->SetActive(false);
    if (engine::Text* label = _text.Get()) label->SetEnabled(false);
}

void OnHoverText::Update() {
    engine::Text* label = _text.Get();
    engine::RectTransform* tip = ThisTransform.Get();
    engine::RectTransform* area = targetRectTr.Get();
    if (!label || label->text.empty() || !tip || !area) return;
    engine::Vector2 local;
    if (!engine::UiGeometry::ScreenToLocal(*area, engine::Input::mousePosition(), local)) return;
    // The tooltip stays inside the area: near its right edge it opens to the left of the pointer.
    const engine::Rect bounds = area->rect();
    const float width = tip->sizeDelta.x;
    finalPosition = local + offset;
    // With the right edge at 400, a width of 150 and the pointer at 300, 318 + 150 passes the
    // edge, so x becomes 300 - 18 - 150 = 132.
    if (finalPosition.x + width > bounds.x + bounds.width) finalPosition.x = local.x - offset.x - width;
    tip->anchoredPosition = finalPosition;
}

void OnHoverText::OnPointerEnter(const std::string& text) {
    engine::Text* label = _text.Get();
    // An empty text on a hidden tooltip also ends here, so no bare plate appears.
    if (!label || label->text == text) return;
    label->text = text;
    label->SetEnabled(true);
    if (engine::GameObject* back = BackTransform.Get()) back->SetActive(true);
    // Places the tip at once; otherwise it would stay at its hiding place until the next update.
    Update();
}

void OnHoverText::OnPointerExit() {
    if (engine::Text* label = _text.Get()) {
        label->text.clear();
        label->SetEnabled(false);
    }
    if (engine::RectTransform* tip = ThisTransform.Get()) tip->anchoredPosition = hidePos;
    if (engine::GameObject* back = BackTransform.Get()) back->SetActive(false);
}

void HoverTip::OnPointerEnter(engine::PointerEventData&) {
    // Searched for on the first hover and then kept.
    if (!tooltip) tooltip = engine::FindObjectOfType<OnHoverText>(true);
    if (OnHoverText* shown = tooltip.Get()) shown->OnPointerEnter(text);
}

void HoverTip::OnPointerExit(engine::PointerEventData&) {
    if (OnHoverText* shown = tooltip.Get()) shown->OnPointerExit();
}

// Hides the tip without waiting for a pointer exit when the control is switched off under the
// pointer.
void HoverTip::OnDisable() {
    if (OnHoverText* shown = tooltip.Get()) shown->OnPointerExit();
}
