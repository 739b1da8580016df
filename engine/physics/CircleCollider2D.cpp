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

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    const Vector2 centre = worldCenter();
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float r = worldRadius();
    return dx * dx + dy * dy <= r * r;
}

}  // namespace engine
