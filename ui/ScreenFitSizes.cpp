/*
 * Spreads the camera size over everything that must match it: backgrounds, bars, strips, shooter
 * scale and booster icons. It relies on ResolutionSet having filled the ratio and camera sizes in
 * ui and screenSizeValue in out. One branch per kind of screen sets the backgrounds and widths
 * through three small lambdas, then the shooter scales and icon places follow for every screen.
 */
#include <algorithm>

#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "ui/ScreenFit.h"
#include "ui/ScreenRatio.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kSixteenNine = GlobalDefine::expectedRatio;

// The booster icons keep their places up to 16:9 and move towards the middle by d on taller screens.
void PlaceIcons(const ScreenFitScene& scene, bool shifted, float d, ScreenFitOutput& out) {
    // Starting from the defaults on each call keeps repeated fits from adding up the shift.
    out.itemPositions = scene.itemPosDefault;
    if (!shifted) return;
    for (std::size_t i = 0; i < out.itemPositions.size(); ++i) {
        // The side is judged by where the icon stands now, or by its default x when the list of
        // current places is shorter. An x of exactly 0 takes -d.
        const float current = i < scene.itemCurrentX.size() ? scene.itemCurrentX[i] : out.itemPositions[i].x;
        out.itemPositions[i].x += current > 0 ? d : -d;
    }
}

// The background scale of a phone. A tall phone that shows more than the picture's visible part scales it
// by the visible ratio; never below the scale at which the picture is as tall as the canvas, so that the
// tallest screens stay covered too.
float PhoneBackgroundScale(const ScreenFitValues& ui, const ScreenFitScene& scene, float r, float r4) {
    // With a 720 x 1600 visible part and a 1280 canvas, r = 2.5 gives 2.2222 / 2.5 = 0.889, while
    // r = 3 gives 0.741 and is raised to 1280 / 1600 = 0.8.
    const float b = r4 > ui.backgroundVisibleRatio ? ui.backgroundVisibleRatio / r : ui.currentScale;
    return std::max(b, scene.canvasReferenceHeight / ui.visibleBgSize.y);
}

}  // namespace

void ScreenFit::SetResolutionSize(ScreenFitValues& ui, const ScreenFitScene& scene, ScreenFitOutput& out) {
    const float r = ui.currentRatio;
    const float r4 = ScreenRatio::Round4(r);
    const float C = ui.defaultCameraSize;
    const float W = ui.defaultCameraSizeWidth;
    const float H = ui.defaultCameraSizeHeight;
    const float gx = static_cast<float>(scene.gridSizeX);
    const float refHeight = scene.canvasReferenceHeight;

    // The branches fill different subsets of these, so values from an earlier fit must not survive
    // in a reused out.
    out.mainBackgroundScale.reset();
    out.gameBackgroundScale.reset();
    out.mainBackgroundSize.reset();
    out.gameBackgroundSize.reset();
    out.topBackgroundShown.reset();
    auto scaleBackgrounds = [&](float b) {
        ui.backgroundScale = b;
        ui.backgroundScaleVector = {b, b, 1};
        out.mainBackgroundScale = ui.backgroundScaleVector;
        out.gameBackgroundScale = ui.backgroundScaleVector;
    };
    auto sizeBars = [&](float k) {
        out.topBlackScaleX = k / scene.topBlackSpriteWidth + 2;
        out.topBarScaleX = k / scene.topBarSpriteWidth;
    };
    // Canvas height over ratio is canvas width, 1280 / 1.777778 = 720; dividing by the object's
    // own scale gives the width to set before that scale applies.
    auto sizeStrips = [&](float across) {
        out.topUIWidth = refHeight / across / scene.topUIScaleX;
        out.floorColliderWidth = refHeight / across / scene.floorColliderScaleX;
    };

    // Exactly 16:9 counts as a phone here, although ResolutionSet sizes its camera in the branch
    // shared with tablets.
    if (!scene.isLevelEditor && r4 >= kSixteenNine) {
        Debug::Log("Screen Ratio : {0} (Phone)", r);
        out.sizeBranch = ScreenFitOutput::SizeBranch::Phone;
        scaleBackgrounds(PhoneBackgroundScale(ui, scene, r, r4));
        // W / H equals 2 / r, so this is the visible world width times 100, as in the tablet
        // branch: C = 11.7 at r = 2 gives 1170.
        sizeBars(C * 100 * W / H);
        sizeStrips(out.screenSizeValue);
    } else if (!scene.isLevelEditor) {
        Debug::Log("Screen Ratio : {0} (Tablet)", r);
        out.sizeBranch = ScreenFitOutput::SizeBranch::Tablet;
        scaleBackgrounds(ui.currentScale);
        sizeBars(C * 100 * 2 / r);
        sizeStrips(r);
    } else {
        Debug::Log("Screen Ratio : {0} (Editor)", scene.landscapeMode ? r : scene.deviceRatio);
        sizeStrips(out.screenSizeValue);
        if (scene.landscapeMode) {
            out.sizeBranch = ScreenFitOutput::SizeBranch::EditorLandscape;
            sizeBars(C * 100 * W / H);
            out.gameBackgroundScale = Vector3::One();
            // Widens the canvas width by 1024 / 720, so a ratio of 1.777778 gives 720 * 1024 / 720
            // = 1024. The main background is left as it is in this branch.
            out.gameBackgroundSize = Vector2{refHeight / out.screenSizeValue * 1024 / 720, ui.visibleBgSize.y};
            out.topBackgroundShown = false;
        } else {
            out.sizeBranch = ScreenFitOutput::SizeBranch::EditorPortrait;
            scaleBackgrounds(PhoneBackgroundScale(ui, scene, r, r4));
            const Vector2 size = scene.currentBgIndex != 0 ? ui.defaultBgSize : ui.visibleBgSize;
            out.mainBackgroundSize = size;
            out.gameBackgroundSize = size;
            sizeBars(C * 100 * scene.cameraRatio);
            out.topBackgroundShown = true;
        }
    }

    // The shooter grows with a larger camera but never shrinks below 1, which also keeps the 1 / s
    // below finite.
    const float s = std::max(1.f, C / GlobalDefine::expectedRatioCameraSize);
    ui.shooterScale = s;
    out.starScale = {3 * s, 3 * s, 1};
    out.shooterObjectScale = {s, s, 1};
    // The inverse of the shooter's scale: s = 1.25 gives 0.8.
    out.targetOutlineScale = {1 / s, 1 / s, 1};
    out.thirdOutlineScale = {s, s, 1};
    ui.shotBubbleScale = {s, s, 1};
    Debug::Log("Shooter Scale : {0}", s);

    out.electricBoxSize = {gx * 3, 0.5f};
    // 0.015625 is 1 / 64, so 64 columns give a scale of 1. The other case is not held at 1 as s
    // is, so a smaller camera gives less than 1.
    out.lazerEffectScale = scene.landscapeMode ? Vector3{gx * 0.015625f, 1, 1}
                                               : Vector3{C / GlobalDefine::expectedRatioCameraSize, 1, 1};

    if (scene.isLevelEditor && !scene.landscapeMode) {
        const bool tall = ScreenRatio::Round4(scene.deviceRatio) > kSixteenNine;
        // The shift is close to 0 at 16:9 and grows with the ratio: H = 10 and a ratio of 2 give
        // -206.22 + 232 = 25.78.
        PlaceIcons(scene, tall, H * -2 * 20.6222f / scene.deviceRatio + 232, out);
    } else if (scene.landscapeMode && scene.isLevelEditor) {
        out.itemPositions = scene.itemPosEditor;
    } else if (scene.landscapeMode) {
        // The same shift as in the editor, with the measured ratio inside W instead of
        // deviceRatio.
        PlaceIcons(scene, r4 > kSixteenNine, W * -20.6222f + 232, out);
    } else {
        PlaceIcons(scene, false, 0, out);
    }
}
