#pragma once
// A box: the side walls and the roof colliders. It turns with its object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};  // in the object's local units

    Vector2 worldSize() const;
    WorldShape2D worldShape() const override;
    Vector2 localExtent() const override { return size; }
};

}  // namespace engine
