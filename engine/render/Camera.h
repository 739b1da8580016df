#pragma once
// The orthographic camera of a 2D scene: it looks down the z axis at its transform's position and shows
// `orthographicSize` world units above and below its centre; the width follows the screen's shape.
// Screen points are pixels with the origin at the bottom-left (as Input gives the pointer).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera final : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();  // what the screen is cleared to before the frame is drawn

    // The camera tagged "MainCamera", else the first enabled camera; nullptr when there is none.
    static Camera* main();

    Vector2 screenSize() const;       // the current renderer's, or 720 x 1280 when nothing draws
    float pixelsPerUnit() const;      // screen pixels per world unit
    float aspect() const;             // width / height
    Vector3 WorldToScreenPoint(Vector3 world) const;  // z: the distance in front of the camera

    // What placing world points on the screen needs, read once (a frame draws every sprite through one).
    struct View {
        Vector3 eye;
        Vector2 screen;
        float pixelsPerUnit = 1;
        Vector3 WorldToScreenPoint(Vector3 world) const;
    };
    View view() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const; // z: screen.z in front of the camera

    void OnEnable() override;
};

}  // namespace engine
