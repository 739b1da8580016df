#pragma once
// What a palette toggle stands for: the base or overlay number (5 for the counter toggle).
#include "engine/core/Component.h"

class BubbleIndex final : public engine::Component {
public:
    int specialIndex = -1;
    int specialColumn = 0;  // kept by the scene, not read
};
