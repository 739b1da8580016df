#pragma once
// A collider's shape placed in the world, and the exact geometry the queries and the step need: ray and
// circle casts, circle and box overlaps. Pure functions of the shape, so the answers are the same on every
// run for the same board.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct WorldShape2D {
    enum class Kind { Circle, Box } kind = Kind::Circle;
    Vector2 centre;
    float radius = 0;  // circle
    Vector2 half;      // box: half width and height along its own axes
    float cosA = 1, sinA = 0;  // box: its turn in the world

    static WorldShape2D Circle(Vector2 centre, float radius);
    static WorldShape2D Box(Vector2 centre, Vector2 size, float angleDegrees);

    // The world box around the shape: min corner and max corner.
    Vector2 BoundsMin() const;
    Vector2 BoundsMax() const;

    bool ContainsPoint(Vector2 point) const;
    bool OverlapsCircle(Vector2 point, float r) const;
    bool OverlapsBox(const WorldShape2D& box) const;
    bool Overlaps(const WorldShape2D& other) const;
};

struct CastHit2D {
    float distance = 0;
    Vector2 normal;
};

// A circle of radius r (0: a ray) moved from origin along the unit direction for at most maxDistance: where
// it first touches the shape. One that touches the shape at the start hits at distance 0 with the normal
// against the direction, unless startInside is false (then the shape is not met at all).
std::optional<CastHit2D> CastCircle(const WorldShape2D& shape, Vector2 origin, Vector2 direction,
                                    float maxDistance, float r, bool startInside);

}  // namespace engine
