#pragma once
// The tints a selectable's target graphic takes in each of its states, and how fast it moves between them.
#include "engine/core/Math.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromRGBA8(245, 245, 245);
    Color pressedColor = Color::FromRGBA8(200, 200, 200);
    Color selectedColor = Color::FromRGBA8(245, 245, 245);
    Color disabledColor = Color::FromRGBA8(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of unscaled time

    static ColorBlock Default() { return {}; }
};

}  // namespace engine
