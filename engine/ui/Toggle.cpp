#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

constexpr float kCheckFade = 0.1f;

}  // namespace

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    on = value;
    ToggleGroup* g = toggleGroup.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The group keeps one on when it may not be left empty: switching the last one off is refused.
        if (on || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            on = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* check = graphic.Get()) check->CrossFadeAlpha(on ? 1.f : 0.f, instant ? 0.f : kCheckFade, true);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = toggleGroup.Get()) old->UnregisterToggle(this);
    toggleGroup = newGroup;
    if (!newGroup || !isActiveAndEnabled()) return;
    newGroup->RegisterToggle(this);
    if (on) newGroup->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = toggleGroup.Get()) {
        g->RegisterToggle(this);
        if (on) g->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // A hidden toggle leaves its group, so the group's one-on rule counts only the shown ones.
    if (ToggleGroup* g = toggleGroup.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on);
}

}  // namespace engine
