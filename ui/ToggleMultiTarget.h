#pragma once
// A toggle that tints several graphics: after its own transition, every target graphic of the selection
// support on its object takes the toggle's colour for the new state (a tab's icon and label together).
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "ui/SelectionSupport.h"

class ToggleMultiTarget final : public engine::Toggle {
public:
    engine::Ref<SelectionSupport> selectionSupport;  // found on the same object when not set

    const std::vector<engine::Ref<engine::Graphic>>& targetGraphics() const;

    void Awake() override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};
