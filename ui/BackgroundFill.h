#pragma once
// Sizes one background picture so that it covers the screen: on screens wider than 9:16 the picture fills
// the canvas (1280 units tall); on taller ones it keeps its shape at the reference width and grows
// until it reaches the screen's top and bottom too. A window without a size is fitted once it has one.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class BackgroundFill final : public engine::Component {
public:
    int resourceWidth = 720;   // the picture's own size
    int resourceHeight = 1600;
    float respectedWidth = 720;
    float respectedHeight = 1280;
    float respectedRatio = 0;
    float deviceRatio = 0;
    float resolutionScale = 0;
    engine::Ref<engine::RectTransform> backgroundImage;

    void Awake() override;
    void Update() override;

private:
    // False while the screen has no size to fit.
    bool Fit();

    bool fitted = false;
};
