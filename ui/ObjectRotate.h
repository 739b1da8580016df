#pragma once
// A steady spin about the view axis, in scaled time (it stops while the game is paused). Each showing starts
// again from its start angle, so a trophy given a random start angle keeps it every time it is shown.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ObjectRotate final : public engine::Component {
public:
    float startDegree = 0;
    float degreesPerSecond = -30;
    bool initializeOnEnable = true;
    engine::Vector3 rotateVector{0, 0, 1};
    engine::Vector3 rotationEuler;
    float iniRotation = 0;  // degrees about the view axis
    // The angle shown moves on in steps of this many degrees (0: every frame). A slow turn in small steps
    // looks the same and is drawn again a few times a second instead of every frame.
    float stepDegrees = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
