#pragma once
// Scales a stretched rectangle's margins with the screen instead of its scale: the offsets it was laid out
// with, multiplied by the phone scale (or a tablet's width-only scale when it asks for it).
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class RectTransformOffsetScaler final : public engine::Component {
public:
    bool useScaler = true;
    bool useTabletWidth = false;
    engine::Ref<engine::RectTransform> _rtransform;
    engine::Vector3 currentScale = engine::Vector3::Zero();  // the scale last applied
    engine::Vector2 defaultOffsetMin;
    engine::Vector2 defaultOffsetMax;

    void Awake() override;
    void Update() override { Apply(); }

private:
    void Apply();
};
