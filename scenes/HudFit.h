#pragma once
// Shrinks an interface object on screens narrower than the reference portrait, so that what is laid out for
// 720 canvas units still fits: it scales the object evenly (around its pivot) by the share of `width` that
// its parent's width leaves after `margin`, never above 1. Tall phones get a slightly smaller booster bar
// and score gauge instead of buttons and stars cut off at the screen's sides.
#include "engine/core/Component.h"

namespace scenes {

class HudFit final : public engine::Component {
public:
    float width = 720;  // the width the object's content needs, in canvas units
    float margin = 0;   // of the parent's width, kept free of it

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace scenes
