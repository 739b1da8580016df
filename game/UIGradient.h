#pragma once
// A two-colour gradient over a button's backdrop, top colour to bottom colour; the mode buttons take their
// theme's pair.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class UIGradient final : public engine::Component {
public:
    engine::Color color1 = engine::Color::White();
    engine::Color color2 = engine::Color::White();
};
