#pragma once
// The shape of an object for the board's geometry queries. A collider takes its layer and tag from its
// object (GameObject::layer, GameObject::tag), so changing the object's layer moves the collider between
// the "CellOn" and "CellOff" queries at once. Colliders are registered with the engine's Physics2D registry
// when they are made, so every query can answer in creation order where distances tie.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vector2 offset;        // from the object's position, in its local units
    bool isTrigger = false;

    int layer() const;              // the object's layer
    const std::string& tag() const; // the object's tag
    // The collider's centre in the world (the object's position plus its scaled offset).
    Vector2 worldCenter() const;
    // Whether a world point lies inside the shape (on the edge counts).
    virtual bool OverlapPoint(Vector2 point) const = 0;
};

}  // namespace engine
