#pragma once
// Toggles of which at most one is on (tabs, choices): switching one on switches the others off. Unless
// allowSwitchOff, one always stays on: the first toggle is switched on when the group starts with none.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other toggle of the group off; their change events run when `notify`.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Switches the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    void Start() override;

private:
    std::vector<Toggle*> Members() const;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
