#pragma once
// Puts scroll contents back at their origin whenever the screen that holds them is shown, so a list opens at
// its start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class ScrollReset final : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> _scrollContents;

    void OnEnable() override;
};
