#pragma once
// What a painted shape is filled with: one colour, or a linear or radial gradient through colour stops.
// Positions are canvas pixels (origin top-left, y down).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GradientStop {
    float at = 0;  // 0..1 along the gradient
    Color color;
};

class Paint final {
public:
    static Paint Solid(Color color);
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b);
    static Paint Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops);
    static Paint Radial(Vector2 center, float radius, Color inner, Color outer);
    static Paint Radial(Vector2 center, float radius, std::vector<GradientStop> stops);

    Color At(Vector2 point) const;
    // The same paint with every colour's alpha multiplied.
    Paint WithOpacity(float opacity) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Color StopsAt(float t) const;

    Kind kind = Kind::Solid;
    Vector2 start, end;
    float radius = 1;
    std::vector<GradientStop> stops;  // sorted by `at`
};

// Small colour helpers for shading painted pictures.
namespace Shade {
Color Lighten(Color c, float amount);  // towards white, 0..1
Color Darken(Color c, float amount);   // towards black, 0..1
Color WithAlpha(Color c, float alpha);
Color Mix(Color a, Color b, float t);
}  // namespace Shade

}  // namespace engine
