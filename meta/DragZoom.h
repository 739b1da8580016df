#pragma once
// Zooms a picture between 1 and 2 times (the gallery viewer's full-screen picture): with two fingers, by
// 0.005 per pixel the fingers spread or close, or with the up and down arrow keys, by 0.01 a frame while
// held. Each step builds on the last and stops at the bounds. A picture being dragged does not zoom.
// While it is shown the device takes two fingers; the setting it had comes back when the picture goes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class DragObject;

class DragZoom final : public engine::Component {
public:
    static constexpr float MinScale = 1;
    static constexpr float MaxScale = 2;
    static constexpr float ScaleIncreaseTouch = 0.005f;  // per pixel of finger distance
    static constexpr float ScaleIncreaseArrow = 0.01f;   // per frame while an arrow key is held

    bool isScaling = false;
    engine::Ref<engine::Transform> transformToScale;  // its own when not set
    engine::Ref<DragObject> dragObject;
    bool initOnEnable = true;  // back to the scale it was made with each time it is shown
    bool savedMultiTouchStatus = true;
    engine::Vector3 initScale{1, 1, 1};
    engine::Vector3 currentScale{1, 1, 1};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One zoom step: the scale grows by `increment`, held to MinScale..MaxScale.
    void AdjustScale(float increment);

private:
    engine::Transform* Target() const;
    void TwoFingerZoom();
};
