#pragma once
// Keeps its object (a root object of the scene) alive across scene loads.
#include "engine/core/Component.h"

class DontDestroyObject final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};
