/*
 * Keeps a control's tint in step with its state. Pointer handlers record flags, and they and
 * Update call EvaluateAndTransition, which derives the state afresh through currentSelectionState
 * and hands it to DoStateTransition only when it differs from the one last applied. Polling each
 * frame therefore does not restart a fade that is already running. OnEnable bypasses that
 * comparison and applies the look at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Alpha is scaled along with the colour and nothing is clamped: a 0.5 channel with multiplier 2
// becomes 1, a 0.8 channel 1.6.
Color Multiplied(Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a * m}; }

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (GameObject* at = gameObject(); at; at = at->parent()) {
        bool ignoreParents = false;
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            // A disabled group counts for nothing: it neither blocks the control nor stops the
            // walk upwards.
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        }
        // Tested only after all groups on this object, so a blocking group beside the one that
        // ignores its parents still counts.
        if (ignoreParents) break;
    }
    return true;
}

// The first match wins, so the order is the priority. A press dragged off the control stops
// showing Pressed while pointerDown stays set, and shows it again if the pointer returns before
// release.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (HasSelection()) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(true, true); }

void Selectable::OnDisable() {
    pointerInside = pointerDown = false;
    // A control hidden in the middle of a press comes back looking untouched.
    if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColorTint)
        graphic->SetFadeColor(Color::White());
    hasApplied = false;
}

// Interactable can change from outside (the flag, or a canvas group above): the look follows next frame.
void Selectable::Update() { EvaluateAndTransition(false); }

void Selectable::EvaluateAndTransition(bool instant, bool force) {
    const SelectionState state = currentSelectionState();
    if (!force && hasApplied && state == appliedState) return;
    appliedState = state;
    hasApplied = true;
    DoStateTransition(state, instant);
}

Color Selectable::StateColor(const ColorBlock& block, SelectionState state) {
    switch (state) {
        case SelectionState::Normal: return block.normalColor;
        case SelectionState::Highlighted: return block.highlightedColor;
        case SelectionState::Pressed: return block.pressedColor;
        case SelectionState::Selected: return block.selectedColor;
        case SelectionState::Disabled: return block.disabledColor;
    }
    return Color::White();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    graphic->CrossFadeColor(Multiplied(StateColor(colors, state), colors.colorMultiplier), instant ? 0.f : colors.fadeDuration, true, true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    // Other buttons leave the flag alone here and in OnPointerUp, so releasing the right button
    // does not end a left press.
    if (data.button != PointerButton::Left) return;
    pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pointerDown = false;
    EvaluateAndTransition(false);
}

}  // namespace engine
