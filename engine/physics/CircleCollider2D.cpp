/*
 * Scales the radius by the larger absolute axis scale, so the shape stays a circle: radius 0.5
 * under scale (2, -3) becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float CircleCollider2D::worldRadius() const {
    const Transform* t = transform();
    if (!t) return radius;
    const Vector3 scale = t->lossyScale();
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

WorldShape2D CircleCollider2D::worldShape() const { return WorldShape2D::Circle(worldCenter(), worldRadius()); }

}  // namespace engine
