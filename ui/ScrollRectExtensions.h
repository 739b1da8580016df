#pragma once
// Helpers on a scroll view.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

struct ScrollRectExtensions final {
    ScrollRectExtensions() = delete;

    // The content position that brings `child` to the view's left edge; stops the view's motion first.
    static engine::Vector2 GetSnapToPositionToBringChildIntoView(engine::ScrollRect& scrollRect,
                                                                 engine::RectTransform& child);
};
