/*
 * Turns the measured screen shape and the level's column count into a camera half-height, then
 * derives the bar height, bottom cell height and aiming values from it. ResolutionSet first
 * refreshes the analyser and copies its results, picks one of three branches by ratio and editor
 * mode, and finishes with SetResolutionSize, which needs the camera size already stored. Results
 * only land in the two structs; ApplyCamera is the separate step that touches a camera.
 */
#include "ui/ScreenFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "ui/ScaleAnalyser.h"
#include "ui/ScreenRatio.h"

namespace {

constexpr float kSixteenNine = GlobalDefine::expectedRatio;
constexpr float kRowHeight = GlobalDefine::lineHeight;

}  // namespace

// For 11 columns this gives about 2.79, which the landscape branch lowers by 0.07 * 11 to a bottom
// height near 2.02.
float ScreenFit::FindAdjustCamera(int columns) {
    const float x = static_cast<float>(columns);
    return 0.082833335f * x + 0.00001004902f * x * x * x - 0.002044608f * x * x + 2.1137254f;
}

// For 11 columns this gives about 12.22.
float ScreenFit::FindAdjustShooter(int columns) {
    const float x = static_cast<float>(columns);
    return 0.002028976f * x * x - 0.00000795207f * x * x * x - 0.18118519f * x + 13.980828f;
}

void ScreenFit::ResolutionSet(ScreenFitValues& ui, ScaleAnalyser& analyser, const ScreenFitScene& scene,
                              ScreenFitOutput& out) {
    analyser.GetCurrentResolution(scene.isLevelEditor, scene.landscapeMode, scene.deviceRatio);
    ui.currentRatio = analyser.currentRatio;
    ui.currentScale = analyser.currentScale;
    ui.currentScaleVector = analyser.currentScaleVector;
    ui.tabletScaleVector = analyser.tabletScaleVector;
    ui.isTablet = analyser.isTablet;

    const float r = ui.currentRatio;
    const float r4 = ScreenRatio::Round4(r);
    const float gx = static_cast<float>(scene.gridSizeX);
    const float tb = scene.topBgHeight;
    const float H = ui.defaultCameraSizeHeight;
    ui.backgroundVisibleRatio = ui.visibleBgSize.y / ui.visibleBgSize.x;
    // H is half the visible height, so the full width is 2H / r: 10 at a ratio of 2 gives 10.
    ui.defaultCameraSizeWidth = H * 2 / r;
    const float W = ui.defaultCameraSizeWidth;

    float C = ui.defaultCameraSize;
    float bottom = 0;
    // Strictly greater on the rounded ratio, so a screen exactly at the constant falls through to
    // the later branches.
    if (r4 > kSixteenNine) {
        Debug::Log("[Device] Phone");
        out.branch = ScreenFitOutput::Branch::Phone;
        out.screenSizeValue = r;
        // Half the height that makes the width come out at columns + 0.7: 11 columns at a ratio of
        // 2 give 11.7, and 2 * 11.7 / 2 is 11.7 wide.
        C = r * (gx + 0.7f) * 0.5f;
        ui.topbarHeight = tb * C * 2 * (r / kSixteenNine) / (r * 720);
        bottom = C - (ui.topbarHeight + gx * kRowHeight + 0.134f);
    } else if (scene.landscapeMode) {
        Debug::Log("[Editor] Fullscreen");
        out.branch = ScreenFitOutput::Branch::EditorLandscape;
        // The level's columns fill the width of the landscape screen. A narrow level is shown no closer than
        // a 16:9 phone shows an 11-column one: filled to the width, its bubbles and the shooter would be
        // three times their size and the rows above the lowest one would lie beyond the top bar.
        C = std::max(H * (gx + 0.7f) / W, GlobalDefine::expectedRatioCameraSize);
        out.screenSizeValue = r;
        // The widest grid takes fixed values instead of the cubics. Both optionals are filled
        // before the bottom height reads one, and this branch leaves topbarHeight as it was.
        const bool widest = scene.gridSizeX == GlobalDefine::gridSizeMax;
        out.adjustLandscapeCamera = widest ? 0.f : FindAdjustCamera(scene.gridSizeX);
        out.adjustLandscapeShooter = widest ? 8.2f : FindAdjustShooter(scene.gridSizeX);
        bottom = *out.adjustLandscapeCamera - 0.07f * gx;
    } else {
        Debug::Log("[Editor] Phone / [Device] Tablet");
        out.branch = ScreenFitOutput::Branch::TabletOrSixteenNine;
        // Narrow levels still get the board of an 11-column level, so the bubbles keep their size.
        const float g = std::max(gx, 11.f);
        // Uses the scene's device ratio, not the measured one. At 1.777778, 11 columns or fewer
        // give 11.7 * 1.777778 / 2, about 10.4.
        out.screenSizeValue = scene.deviceRatio;
        C = (g + 0.7f) * out.screenSizeValue * 0.5f;
        ui.topbarHeight = tb * C * 2 * (out.screenSizeValue / kSixteenNine) / scene.deviceHeight;
        bottom = C - (g * kRowHeight + ui.topbarHeight + 0.134f);
    }
    // Must be stored before SetResolutionSize at the end, which works from this size.
    ui.defaultCameraSize = C;
    out.bottomCellheight = bottom;
    out.orthographicSize = C;
    out.cameraMaxPosition = -C;

    if (scene.isPixelLevel) {
        // Both floors take over at about 16:9 and below; at a ratio of 2 the minimum is 0.148 here
        // and 0.112 for other levels.
        out.pointerAngleMin = std::max(r * 0.081f - 0.014f, 0.13f);
        out.smallGuideLine = true;
        out.magnitudeAdjust = 0.5f;
        out.thirdOutlineShown = true;
    } else {
        out.pointerAngleMin = std::max(r * 0.054f + 0.004f, 0.1f);
        out.smallGuideLine = false;
        out.magnitudeAdjust = 1;
        out.thirdOutlineShown = false;
    }

    // Zero at 16:9, so the offset grows from nothing without a jump; a ratio of 2 gives 6.
    const float k = r * 27 - 48;
    out.calendarSlotOffset = r > kSixteenNine ? engine::Vector2{k, k} : engine::Vector2{};

    SetResolutionSize(ui, scene, out);
}

void ScreenFit::ApplyCamera(engine::Camera& camera, const ScreenFitOutput& out) {
    camera.orthographicSize = out.orthographicSize;
}
