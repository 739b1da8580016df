#pragma once
// The shape of an object for the board's geometry queries. A collider takes its layer and tag from its
// object (GameObject::layer, GameObject::tag), so changing the object's layer moves the collider between
// the "CellOn" and "CellOff" queries at once. Colliders are registered with the engine's Physics2D registry
// when they are made, so every query can answer in creation order where distances tie.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/WorldShape2D.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vector2 offset;        // from the object's position, in its local units
    bool isTrigger = false;

    int layer() const;              // the object's layer
    const std::string& tag() const; // the object's tag
    // The place in creation order among the engine's colliders (earlier is smaller).
    std::uint64_t creationOrder() const { return serial; }
    // The body that moves this collider: one on its object or the nearest on an ancestor; null when static.
    Rigidbody2D* attachedRigidbody() const;
    // The collider's centre in the world (the object's position plus its scaled offset).
    Vector2 worldCenter() const;
    // The shape where it stands now.
    virtual WorldShape2D worldShape() const = 0;
    // The shape's own size numbers (radius, or width and height), so a moved or resized shape is noticed.
    virtual Vector2 localExtent() const = 0;
    // Whether a world point lies inside the shape (on the edge counts).
    bool OverlapPoint(Vector2 point) const { return worldShape().ContainsPoint(point); }

private:
    friend class Physics2D;
    std::uint64_t serial = 0;
    std::weak_ptr<bool> registryChanged;  // set when this collider goes, so the registry places all anew
};

}  // namespace engine
