/*
 * Adds each new body to the current engine's physics registry, if any.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Rigidbody2D::Rigidbody2D() {
    if (Engine::HasCurrent()) Physics2D::Registry(Engine::Current()).Add(this);
}

}  // namespace engine
