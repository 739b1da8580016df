#pragma once
// Gives a rectangle a size whatever its anchors: the size beyond the anchors' span changes by what is missing.
#include "engine/ui/RectTransform.h"

inline void SetRectSize(engine::RectTransform& rect, engine::Vector2 size) {
    rect.sizeDelta += size - rect.size();
}
