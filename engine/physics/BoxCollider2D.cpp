#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vector2 BoxCollider2D::worldSize() const {
    const Transform* t = transform();
    if (!t) return size;
    const Vector3 scale = t->lossyScale();
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const Vector2 centre = worldCenter();
    const Vector2 half = worldSize() * 0.5f;
    return std::fabs(point.x - centre.x) <= half.x && std::fabs(point.y - centre.y) <= half.y;
}

}  // namespace engine
