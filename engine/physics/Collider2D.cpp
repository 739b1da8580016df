/*
 * Registers each new collider with the current engine's physics registry and reads layer, tag,
 * body and centre from its object on every call, so nothing here needs refreshing.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
const std::string kUntagged = "Untagged";
}

Collider2D::Collider2D() {
    // Made without a current engine, a collider stays unregistered and keeps serial 0.
    if (Engine::HasCurrent()) Physics2D::Registry(Engine::Current()).Add(this);
}

Collider2D::~Collider2D() {
    // The weak pointer lets a collider outlive its registry.
    if (auto changed = registryChanged.lock()) *changed = true;
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer : 0; }

const std::string& Collider2D::tag() const { return gameObject() ? gameObject()->tag : kUntagged; }

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

Vector2 Collider2D::worldCenter() const {
    const Transform* t = transform();
    if (!t) return offset;
    const Vector3 world = t->TransformPoint({offset.x, offset.y, 0});
    return {world.x, world.y};
}

}  // namespace engine
