#pragma once
// An axis-aligned box (the board never turns): the side walls and the roof colliders.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};  // in the object's local units

    Vector2 worldSize() const;
    bool OverlapPoint(Vector2 point) const override;
};

}  // namespace engine
