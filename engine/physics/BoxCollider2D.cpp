/*
 * Derives the box's world shape from its size and the absolute value of the object's scale, so
 * mirroring an object does not flip the sign of its sides.
 */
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

WorldShape2D BoxCollider2D::worldShape() const {
    const Transform* t = transform();
    return WorldShape2D::Box(worldCenter(), worldSize(), t ? t->rotation() : 0.f);
}

}  // namespace engine
