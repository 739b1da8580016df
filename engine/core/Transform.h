#pragma once
// Position, rotation (degrees about z: the game is 2D) and scale, relative to the parent object.
// World values are derived through the parent chain. RectTransform (engine/ui) derives from it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise about z
    Vector3 localScale = Vector3::One();

    Transform* parent() const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;

    Vector3 position() const;  // world
    void SetPosition(Vector3 world);
    float rotation() const;  // world, degrees
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    // The world position, rotation and scale together, from one walk up the parents: the very values
    // position(), rotation() and lossyScale() give.
    struct Placement {
        Vector3 position;
        float rotation = 0;
        Vector3 scale;
    };
    Placement WorldPlacement() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
};

}  // namespace engine
