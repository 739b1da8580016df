/*
 * Builds fills and works out their colour at a point. A point is first turned into a position from
 * 0 to 1, by projection for a linear gradient or by distance for a radial one, and StopsAt then
 * blends the two stops around it. The factories leave at least one stop in place, which the
 * lookups need because they read the front stop unchecked.
 */
#include "engine/render/Paint.h"

#include <algorithm>

namespace engine {

Paint Paint::Solid(Color color) {
    Paint p;
    p.stops = {{0, color}};
    return p;
}

Paint Paint::Linear(Vector2 from, Vector2 to, Color a, Color b) { return Linear(from, to, {{0, a}, {1, b}}); }

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.start = from;
    p.end = to;
    p.stops = std::move(stops);
    // The sort is stable, so two stops at the same position keep their given order and make a hard
    // edge: the first colour holds up to that position, the second begins just after it.
    std::stable_sort(p.stops.begin(), p.stops.end(), [](auto& x, auto& y) { return x.at < y.at; });
    if (p.stops.empty()) p.stops = {{0, Color::Clear()}};
    return p;
}

Paint Paint::Radial(Vector2 center, float radius, Color inner, Color outer) {
    return Radial(center, radius, {{0, inner}, {1, outer}});
}

Paint Paint::Radial(Vector2 center, float r, std::vector<GradientStop> stops) {
    // Linear is reused for its sorting and its fallback stop; start then serves as the centre.
    Paint p = Linear(center, center, std::move(stops));
    p.kind = Kind::Radial;
    p.radius = r > 0 ? r : 1;
    return p;
}

Color Paint::StopsAt(float t) const {
    if (t <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            return Color::Lerp(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].at) / span : 1.f);
        }
    return stops.back().color;
}

Color Paint::At(Vector2 point) const {
    switch (kind) {
        case Kind::Solid:
            return stops.front().color;
        case Kind::Linear: {
            const Vector2 axis = end - start;
            const float length2 = axis.SqrMagnitude();
            // Projects the point onto the axis: from (0, 0) to (10, 0), point (5, 7) gives 50 /
            // 100 = 0.5. An axis of no length gives 0.
            const float t = length2 > 0 ? Vector2::Dot(point - start, axis) / length2 : 0.f;
            return StopsAt(Mathf::Clamp01(t));
        }
        case Kind::Radial:
            return StopsAt(Mathf::Clamp01(Vector2::Distance(point, start) / radius));
    }
    return stops.front().color;
}

Paint Paint::WithOpacity(float opacity) const {
    Paint p = *this;
    for (auto& s : p.stops) s.color.a *= opacity;
    return p;
}

namespace Shade {
// Moves each channel by a share of its distance to white: 0.2 lightened by 0.5 becomes 0.6. The
// amount is not clamped here or in Darken.
Color Lighten(Color c, float amount) { return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a}; }
Color Darken(Color c, float amount) { return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a}; }
Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, Mathf::Clamp01(t)); }
}  // namespace Shade

}  // namespace engine
