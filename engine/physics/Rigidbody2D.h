#pragma once
// A body's motion: the shot bubbles fly with a velocity and bounce off the side walls, the falling copies
// fall under gravity. The engine moves every simulated body in its physics stage (Physics2D::Simulate).
//   Dynamic    velocity gains gravity × gravityScale each step, then moves the object
//   Kinematic  velocity moves the object; gravity does not act
//   Static     does not move
// A body bounces perfectly (its velocity reflected about the contact normal) off the solid colliders on the
// layers of collisionMask, with its own first solid circle collider; with the mask 0 it passes through
// everything, which is what the board's bodies need unless the scene says otherwise.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
public:
    Rigidbody2D();

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    Vector2 velocity;
    float gravityScale = 1;
    bool simulated = true;  // false: neither moved nor touching anything (ray casts still see its colliders)
    int collisionMask = 0;
};

}  // namespace engine
