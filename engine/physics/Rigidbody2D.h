#pragma once
// A body's motion data: the shot bubbles fly with a velocity, the falling copies fall under gravity.
// Nothing integrates it yet; the bodies are moved by their owners.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    Vector2 velocity;
    float gravityScale = 1;
};

}  // namespace engine
