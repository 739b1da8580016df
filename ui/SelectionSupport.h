#pragma once
// Marks a toggle of a tab bar with its tab's index, and lists the graphics that take the toggle's tint.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class SelectionSupport final : public engine::Component {
public:
    int selectionIndex = 0;
    std::vector<engine::Ref<engine::Graphic>> targetGraphics;

    const std::vector<engine::Ref<engine::Graphic>>& GetTargetGraphics() const { return targetGraphics; }
};
