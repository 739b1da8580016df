/*
 * Converts between local and world space by walking the parent chain, which is read from the
 * GameObject hierarchy and not stored here. Points go up through TransformPoint and down through
 * InverseTransformPoint; position() and SetPosition() are built on that pair. Nothing is cached,
 * so a world value always reflects the present parents but costs a walk up the chain.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Zero returns the vector bit for bit and skips the trigonometry. z passes through unchanged.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to 0 has no inverse; it yields 0 here, not an infinity or NaN that would spread
// into positions.
float SafeDivide(float a, float b) { return b != 0 ? a / b : 0.f; }

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (GameObject* o = gameObject()) o->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return child ? child->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Rotate(Vector3::Scale(localScale, local), localRotation) + localPosition;
    const Transform* up = parent();
    return up ? up->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    // Undoes TransformPoint in reverse, outermost parent first. Without a parent, position (1, 0),
    // rotation 90 and scale 2 take world (1, 4) to (0, 4), then (4, 0), then local (2, 0).
    Vector3 p = Rotate((up ? up->InverseTransformPoint(world) : world) - localPosition, -localRotation);
    return {SafeDivide(p.x, localScale.x), SafeDivide(p.y, localScale.y), SafeDivide(p.z, localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    // Starts at the parent because an object's own rotation and scale do not move its origin.
    return up ? up->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition = up ? up->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    float degrees = localRotation;
    for (const Transform* up = parent(); up; up = up->parent()) degrees += up->localRotation;
    return degrees;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* up = parent();
    // Angles are plain sums and differences, not wrapped: 350 under a parent at -20 is stored as
    // 370.
    localRotation = worldDegrees - (up ? up->rotation() : 0.f);
}

Transform::Placement Transform::WorldPlacement() const {
    // Each parent applied in the order position(), rotation() and lossyScale() apply them, so that the
    // values come out to the last bit the same.
    Placement world{localPosition, localRotation, localScale};
    for (const Transform* up = parent(); up; up = up->parent()) {
        world.position = Rotate(Vector3::Scale(up->localScale, world.position), up->localRotation) + up->localPosition;
        world.rotation += up->localRotation;
        world.scale = Vector3::Scale(world.scale, up->localScale);
    }
    return world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* up = parent(); up; up = up->parent()) s = Vector3::Scale(s, up->localScale);
    return s;
}

}  // namespace engine
