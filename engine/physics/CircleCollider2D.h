#pragma once
// A circle: the shape of a cell and of a shot bubble.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // in the object's local units; the world radius follows the larger scale axis

    float worldRadius() const;
    WorldShape2D worldShape() const override;
    Vector2 localExtent() const override { return {radius, radius}; }
};

}  // namespace engine
