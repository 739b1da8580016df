/*
 * Compares the screen's height to width ratio with the expected one and stores the scales that
 * follow from it. Awake derives the expected ratio and then measures; Initialize replaces the
 * expected size and runs Awake again, so both stay in step.
 */
#include "ui/ScaleAnalyser.h"

#include "foundation/Debug.h"
#include "ui/ScreenPixels.h"
#include "ui/ScreenRatio.h"

void ScaleAnalyser::Awake() {
    expectedRatio = expectedHeight / expectedWidth;
    GetCurrentResolution(false, false, 1.777778f);
}

void ScaleAnalyser::Initialize(float _expectedWidth, float _expectedHeight) {
    expectedWidth = _expectedWidth;
    expectedHeight = _expectedHeight;
    Awake();
}

void ScaleAnalyser::GetCurrentResolution(bool standaloneMode, bool landscapeMode, float manualRatio) {
    const engine::Vector2 screen = ScreenPixels::Current();
    // Also keeps a zero width out of the division below.
    if (!ScreenPixels::HasArea(screen)) return;
    const float r = screen.y / screen.x;
    currentRatio = r;

    if (standaloneMode) {
        if (landscapeMode) {
            currentScale = 1;
            currentScaleVector = engine::Vector3::One();
        } else {
            const float s = expectedRatio / manualRatio;
            currentScale = s;
            currentScaleVector = {s, s, 1};
        }
        tabletScaleVector = engine::Vector3::One();
        isTablet = false;
        return;
    }

    // A 1080 x 2400 screen has r = 2.2222 and s = 0.8, a phone shrunk to 80 percent; 768 x 1024
    // has r = 1.3333 and s = 1.3333, a tablet widened by a third.
    const float s = expectedRatio / r;
    currentScale = s;
    // 16:9 itself is a phone: 1.7778 rounded is not below 1.777778.
    if (ScreenRatio::Round4(r) >= expectedRatio) {
        Debug::Log("Screen Ratio : {0} (Phone)", r);
        currentScaleVector = {s, s, 1};
        tabletScaleVector = engine::Vector3::One();
        isTablet = false;
    } else {
        Debug::Log("Screen Ratio : {0} (Tablet)", r);
        currentScaleVector = engine::Vector3::One();
        tabletScaleVector = {s, 1, 1};
        isTablet = true;
    }
}
