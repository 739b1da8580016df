#pragma once
// A tab bar: toggles (each marked with its tab's index by a selection support) choose which of the tabs is
// shown. It listens to its toggles' changes itself, from when it wakes: fill the arrays first (build the bar
// hidden and show it when done).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

class ToggleController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Toggle>> _togglesArray;
    std::vector<engine::Ref<engine::GameObject>> _tabsArray;
    int currentIndex = 0;

    void Awake() override;

    // Bound to every toggle's change, in this order.
    void OnSelected(bool isOn);
    void RefreshTab(bool isOn);
};
