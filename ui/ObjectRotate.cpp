#include "ui/ObjectRotate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void ObjectRotate::Awake() {
    rotationEuler = {0, 0, startDegree};
    iniRotation = startDegree;
}

void ObjectRotate::OnEnable() {
    if (!initializeOnEnable) return;
    transform()->SetRotation(iniRotation);
    // The start angle may have been set after creation (the trophy picks one before it is shown): the
    // spin goes on from it.
    rotationEuler = {0, 0, startDegree};
}

void ObjectRotate::Update() {
    rotationEuler += rotateVector * (degreesPerSecond * Time::deltaTime());
    if (rotationEuler.z > 360 || rotationEuler.z < -360) rotationEuler.z += rotationEuler.z > 0 ? -360.f : 360.f;
    // Only the turn about the view axis shows in a flat game.
    float shown = rotationEuler.z;
    if (stepDegrees > 0) shown = startDegree + std::floor((shown - startDegree) / stepDegrees) * stepDegrees;
    transform()->SetRotation(shown);
}
