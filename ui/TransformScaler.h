#pragma once
// Keeps an element (and the transforms listed with it) at the screen's scale: the uniform phone scale, or on
// a tablet the width-only scale when the element asks for it. Compares before writing, so an unchanged
// scale costs nothing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class TransformScaler final : public engine::Component {
public:
    bool useScaler = true;
    bool useTabletWidth = false;
    std::vector<engine::Ref<engine::Transform>> scalerOthers;

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

    // The scale an element of this kind takes on the current screen.
    static engine::Vector3 ScaleFor(bool useTabletWidth);

private:
    void Apply();
};
