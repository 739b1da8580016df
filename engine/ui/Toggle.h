#pragma once
// An on/off switch: a click flips it (while interactable) and raises onValueChanged with the new state; its
// check graphic fades in and out with it. In a toggle group, switching one on switches the others off.
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;  // the check mark, shown while on
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    // Sets the state and raises onValueChanged when it changed. In a group that allows no switching off,
    // the last toggle that is on stays on.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return toggleGroup.Get(); }
    void SetGroup(ToggleGroup* newGroup);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(bool value, bool notify);
    void PlayEffect(bool instant);

    bool on = false;
    Ref<ToggleGroup> toggleGroup;
};

}  // namespace engine
