#pragma once
// A group of interface objects faded and switched together: its alpha multiplies the alpha of everything
// drawn below it (and that of the groups below, unless they ignore their parents). Whether the group takes
// input is read by the event system.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
