#pragma once
// Widens (or heightens) a rectangle by the tablet scale, so that a panel laid out for 720 units fills the
// wider canvas of a tablet. On phones it leaves the rectangle alone.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class ContentSize final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _scaleWidth = true;
    bool _scaleHeight = false;
    float _originalWidth = 0;
    float _originalHeight = 0;
    float _currentScale = 0;
    float _scaledWidth = 0;
    float _scaledHeight = 0;
    engine::Vector2 _scaledVector;

    void Awake() override;
    void Update() override { Apply(); }

private:
    void Apply();
};
