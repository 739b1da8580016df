#pragma once
// Measures the screen's shape and decides phone or tablet. The layout is made for a 720 x 1280 portrait
// screen; a taller phone shrinks everything uniformly by s = 1280/720 / r, a tablet (wider than 16:9) keeps
// the height and widens only the elements that ask for it, by the same s (then above 1). The scalers and the
// interface manager read the result.
#include "engine/core/Math.h"
#include "foundation/SingletonMono.h"

class ScaleAnalyser final : public SingletonMono<ScaleAnalyser> {
public:
    float expectedWidth = 720;
    float expectedHeight = 1280;
    float expectedRatio = 1.777778f;

    float currentRatio = 1.777778f;  // screen height / width
    float currentScale = 1;
    engine::Vector3 currentScaleVector = engine::Vector3::One();  // phones: (s, s, 1)
    engine::Vector3 tabletScaleVector = engine::Vector3::One();   // tablets: (s, 1, 1)
    bool isTablet = false;

    void Awake() override;

    // Inside the level editor (standalone) the ratio is the simulated device's, `manualRatio`. A screen
    // without area (a minimised window) has no shape to measure: the last measurement stays.
    void GetCurrentResolution(bool standaloneMode, bool landscapeMode, float manualRatio);
    void Initialize(float _expectedWidth, float _expectedHeight);
};
