// The screen fit on the phones and tablets the game runs on: phone or tablet, the camera size from the
// level's columns, the shooter, pointer and calendar values, the background that must cover the title.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/ScreenFixture.h"
#include "ui/ScaleAnalyser.h"
#include "ui/ScreenFit.h"
#include "ui/ScreenRatio.h"

namespace {

using Branch = ScreenFitOutput::Branch;
using SizeBranch = ScreenFitOutput::SizeBranch;

struct FitCase {
    // Becomes part of the test's name, where characters other than letters and digits turn into
    // underscores, so two rows must still differ after that change.
    const char* name;
    int width, height, columns;
    bool tablet;
    // 16:9 divided by the screen's height over width: 1080x2400 gives 1.77778 / 2.22222 = 0.8, and
    // 1536x2048 gives 1.77778 / 1.33333 = 1.33333.
    float scale;           // the analyser's current scale
    Branch branch;
    SizeBranch sizeBranch;
    // On the phone rows this is (columns / 2 + 0.35) times height over width: 11 columns at 20:9
    // give 5.85 * 2.22222 = 13, and 5 columns give 2.85 * 2.22222 = 6.3333. The tablet rows expect
    // 10.4 for 5 and 11 columns alike.
    float cameraSize;
    // The camera size over 10.4, but not below 1: 13 / 10.4 = 1.25, while 5 columns on a phone
    // would give 0.61 and stay at 1.
    float shooterScale;
    // Grows in a straight line with the screen's height: 0.1 at 16:9 plus 0.006 for each further
    // ninth, so 19.5:9 gives 0.1 + 3.5 * 0.006 = 0.121. Tablets take the 16:9 value.
    float pointerAngleMin;
    // The same line for a pixel level, starting at 0.13 with 0.009 a ninth: 20:9 gives 0.13 + 4 *
    // 0.009 = 0.166.
    float pixelPointerAngleMin;
    float calendarOffset;  // both components
    // Equals the scale until the picture would get too short. At 21:9 the plain 0.7619 would make
    // 1600 units only 1219 tall, less than the canvas's 1280, so the row expects 0.952381, which
    // is 1.25 times as much.
    float backgroundScale;
};

const FitCase kCases[] = {
    // The worked sizes.
    {"16:9 1080x1920", 1080, 1920, 11, false, 1.f, Branch::TabletOrSixteenNine, SizeBranch::Phone, 10.4f, 1.f, 0.1f, 0.13f, 0, 1.f},
    {"20:9 1080x2400", 1080, 2400, 11, false, 0.8f, Branch::Phone, SizeBranch::Phone, 13.f, 1.25f, 0.124f, 0.166f, 12, 0.8f},
    {"3:4 tablet 1536x2048", 1536, 2048, 11, true, 1.3333333f, Branch::TabletOrSixteenNine, SizeBranch::Tablet, 10.4f, 1.f, 0.1f, 0.13f, 0, 1.3333333f},
    {"5 columns on a tablet", 1536, 2048, 5, true, 1.3333333f, Branch::TabletOrSixteenNine, SizeBranch::Tablet, 10.4f, 1.f, 0.1f, 0.13f, 0, 1.3333333f},
    {"5 columns on a phone", 1080, 2400, 5, false, 0.8f, Branch::Phone, SizeBranch::Phone, 6.3333333f, 1.f, 0.124f, 0.166f, 12, 0.8f},
    // A 9:19.5 phone, another 16:9 and 3:4 size, a 21:9 phone beyond the picture's visible part.
    {"9:19.5 1080x2340", 1080, 2340, 11, false, 0.8205128f, Branch::Phone, SizeBranch::Phone, 12.675f, 1.21875f, 0.121f, 0.1615f, 10.5f, 0.8205128f},
    {"16:9 1440x2560", 1440, 2560, 11, false, 1.f, Branch::TabletOrSixteenNine, SizeBranch::Phone, 10.4f, 1.f, 0.1f, 0.13f, 0, 1.f},
    {"16:9 720x1280", 720, 1280, 64, false, 1.f, Branch::TabletOrSixteenNine, SizeBranch::Phone, 57.51111f, 5.5299144f, 0.1f, 0.13f, 0, 1.f},
    {"3:4 tablet 768x1024", 768, 1024, 11, true, 1.3333333f, Branch::TabletOrSixteenNine, SizeBranch::Tablet, 10.4f, 1.f, 0.1f, 0.13f, 0, 1.3333333f},
    {"21:9 1080x2520", 1080, 2520, 11, false, 0.7619048f, Branch::Phone, SizeBranch::Phone, 13.65f, 1.3125f, 0.13f, 0.175f, 15, 0.952381f},
};

// The values, scene and output are members, so successive Fit calls in one test work on the same
// objects. That lets a test check both that a new fit overwrites old results and that a minimised
// window leaves them alone.
class ScreenFitTest : public ScreenTest, public ::testing::WithParamInterface<FitCase> {
protected:
    ScreenFitTest() {
        // Made while the screen still has its default 720x1280. Tests choose their size afterwards
        // and Fit does not refresh the analyser, so ResolutionSet has to pick up the new size by
        // itself.
        analyser = engine::GameObject::Create("ScaleAnalyser")->AddComponent<ScaleAnalyser>();
    }
    void Fit(int columns, bool pixelLevel = false) {
        scene.gridSizeX = columns;
        scene.isPixelLevel = pixelLevel;
        ScreenFit::ResolutionSet(ui, *analyser, scene, out);
    }

    ScaleAnalyser* analyser = nullptr;
    ScreenFitValues ui;
    ScreenFitScene scene;
    ScreenFitOutput out;
};

TEST_P(ScreenFitTest, FitsTheScreenAndTheLevel) {
    const FitCase& c = GetParam();
    SetScreen(c.width, c.height);
    Fit(c.columns);

    EXPECT_EQ(ui.isTablet, c.tablet);
    EXPECT_NEAR(ui.currentScale, c.scale, 1e-5f);
    // A phone scales x and y together and leaves the tablet vector at one; a tablet does the
    // reverse and stretches x alone.
    const engine::Vector3 phone = c.tablet ? engine::Vector3::One() : engine::Vector3{c.scale, c.scale, 1};
    const engine::Vector3 tablet = c.tablet ? engine::Vector3{c.scale, 1, 1} : engine::Vector3::One();
    EXPECT_NEAR(ui.currentScaleVector.x, phone.x, 1e-5f);
    EXPECT_NEAR(ui.currentScaleVector.y, phone.y, 1e-5f);
    EXPECT_NEAR(ui.tabletScaleVector.x, tablet.x, 1e-5f);
    EXPECT_EQ(ui.tabletScaleVector.y, tablet.y);
    EXPECT_EQ(out.branch, c.branch);
    EXPECT_EQ(out.sizeBranch, c.sizeBranch);
    EXPECT_NEAR(ui.defaultCameraSize, c.cameraSize, 1e-4f);
    EXPECT_NEAR(out.orthographicSize, c.cameraSize, 1e-4f);
    EXPECT_NEAR(out.cameraMaxPosition, -c.cameraSize, 1e-4f);
    EXPECT_NEAR(ui.shooterScale, c.shooterScale, 1e-5f);
    EXPECT_NEAR(out.starScale.x, 3 * c.shooterScale, 1e-4f);
    // The inverse of the shooter's scale, so the two multiply to 1: a shooter at 1.25 goes with an
    // outline at 0.8.
    EXPECT_NEAR(out.targetOutlineScale.x, 1 / c.shooterScale, 1e-5f);
    EXPECT_NEAR(out.pointerAngleMin, c.pointerAngleMin, 1e-5f);
    EXPECT_FALSE(out.smallGuideLine);
    EXPECT_NEAR(out.calendarSlotOffset.x, c.calendarOffset, 1e-4f);
    EXPECT_NEAR(out.calendarSlotOffset.y, c.calendarOffset, 1e-4f);
    EXPECT_NEAR(ui.backgroundScale, c.backgroundScale, 1e-5f);
    // Three units for each column, at a fixed height: 11 columns give 33 by 0.5.
    EXPECT_EQ(out.electricBoxSize, (engine::Vector2{c.columns * 3.f, 0.5f}));

    // Fits again into the same output with only the level kind changed, so the guide line flag
    // checked as false above has to flip.
    Fit(c.columns, true);
    EXPECT_NEAR(out.pointerAngleMin, c.pixelPointerAngleMin, 1e-5f);
    EXPECT_TRUE(out.smallGuideLine);
    EXPECT_EQ(out.magnitudeAdjust, 0.5f);
    EXPECT_TRUE(out.thirdOutlineShown);
}

TEST_P(ScreenFitTest, BackgroundCoversTheTitleCanvas) {
    // The title canvas matches the height (1280 units) and shows a 720 x 1600 background.
    const FitCase& c = GetParam();
    SetScreen(c.width, c.height);
    Fit(c.columns);
    const engine::Vector2 pixels{static_cast<float>(c.width), static_cast<float>(c.height)};
    // Matching the height alone makes the canvas 1280 units tall on each of these screens, and
    // only its width varies: 960 on a 3:4 tablet, 576 at 20:9.
    const engine::Vector2 canvas = pixels / engine::Canvas::ScaleFactorFor(pixels, {720, 1280}, 1);
    // Stops the test here when no scale was set, since the lines below dereference the optional.
    ASSERT_TRUE(out.mainBackgroundScale.has_value());
    EXPECT_GE(720 * out.mainBackgroundScale->x, canvas.x - 0.01f);
    EXPECT_GE(1600 * out.mainBackgroundScale->y, canvas.y - 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "16:9 1080x1920" becomes "16_9_1080x1920". The
                             // cast matters because isalnum is undefined for negative char values.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// These tests set their own sizes through TEST_F and carry no parameter, so GetParam must not be
// called in them.
class ScreenFitEdgeTest : public ScreenFitTest {};

TEST_F(ScreenFitEdgeTest, ExactSixteenNineStaysOnThePhoneSideOfBothTests) {
    // Rounded 16:9 is 1.7778f: not above the camera boundary, but at the phone boundary of the sizes.
    SetScreen(1080, 1920);
    // The rounding decides the size branch: the raw quotient 1.777778 lies just below 1.7778 and
    // would miss a boundary that the rounded value meets.
    EXPECT_EQ(ScreenRatio::Round4(1920.f / 1080.f), 1.7778f);
    Fit(11);
    EXPECT_FALSE(ui.isTablet);
    EXPECT_EQ(out.branch, Branch::TabletOrSixteenNine);
    EXPECT_EQ(out.sizeBranch, SizeBranch::Phone);
}

TEST_F(ScreenFitEdgeTest, VeryTallPhoneBackgroundStillCoversTheTitle) {
    SetScreen(1080, 3240);  // 3:1
    Fit(11);
    // At 3:1 the plain scale is 1.77778 / 3 = 0.5926, only 948 units tall, and even 1.25 times
    // that reaches just 1185, so the height itself has to set the lower limit.
    EXPECT_GE(1600 * ui.backgroundScale, 1280.f);
    EXPECT_GE(720 * ui.backgroundScale, 1280.f / 3.f);
}

TEST_F(ScreenFitEdgeTest, MinimisedWindowKeepsTheLastFit) {
    SetScreen(1080, 2400);
    Fit(11);
    // Copies, because the next Fit writes into ui and out in place.
    const ScreenFitValues before = ui;
    const ScreenFitOutput fitted = out;

    SetScreen(0, 0);
    // Has the analyser read the 0 by 0 screen directly, so its own state is put to the test as
    // well as the fit that follows.
    analyser->GetCurrentResolution(false, false, 1.777778f);
    Fit(11);
    EXPECT_EQ(ui.currentRatio, before.currentRatio);
    EXPECT_EQ(ui.currentScale, before.currentScale);
    EXPECT_EQ(ui.currentScaleVector, before.currentScaleVector);
    EXPECT_EQ(ui.defaultCameraSize, before.defaultCameraSize);
    EXPECT_EQ(ui.backgroundScale, before.backgroundScale);
    EXPECT_EQ(ui.shooterScale, before.shooterScale);
    EXPECT_EQ(out.orthographicSize, fitted.orthographicSize);
    EXPECT_EQ(out.bottomCellheight, fitted.bottomCellheight);
    EXPECT_EQ(out.topBarScaleX, fitted.topBarScaleX);
    // Height over width is 0 / 0 here, and a NaN from it would spread through whatever is computed
    // from the ratio.
    EXPECT_FALSE(std::isnan(out.pointerAngleMin));

    // Back from the taskbar on a tablet-shaped window: the fit follows the new shape.
    SetScreen(1536, 2048);
    Fit(11);
    EXPECT_TRUE(ui.isTablet);
    EXPECT_NEAR(ui.currentScale, 1.3333333f, 1e-5f);
}

TEST_F(ScreenFitEdgeTest, StartedMinimisedFitsAsSixteenNine) {
    SetScreen(0, 0);
    // The fixture's analyser was made on a 720x1280 screen, so a start on a minimised window needs
    // a new one. ResolutionSet is then called directly, as Fit would pass the old analyser.
    auto* fresh = engine::GameObject::Create("Other")->AddComponent<ScaleAnalyser>();
    EXPECT_EQ(fresh->currentScale, 1.f);
    EXPECT_FALSE(fresh->isTablet);
    ScreenFit::ResolutionSet(ui, *fresh, scene, out);
    EXPECT_FALSE(std::isnan(out.orthographicSize));
    EXPECT_GT(out.orthographicSize, 0.f);
}

TEST_F(ScreenFitEdgeTest, CameraTakesTheFittedSize) {
    SetScreen(1080, 2400);
    Fit(11);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    ScreenFit::ApplyCamera(*camera, out);
    EXPECT_NEAR(camera->orthographicSize, 13.f, 1e-4f);
}

TEST_F(ScreenFitEdgeTest, TallPhoneMovesTheBoosterIconsOnlyInLandscape) {
    SetScreen(1080, 2400);
    scene.itemPosDefault = {{-200, -600}, {200, -600}};
    scene.itemCurrentX = {-200, 200};
    Fit(11);
    EXPECT_EQ(out.itemPositions, scene.itemPosDefault);

    scene.landscapeMode = true;
    Fit(11);
    // The shift depends on the camera's fitted width and pushes the icons apart: the left one
    // moves by -d, the right one by +d, and the height stays.
    const float d = ui.defaultCameraSizeWidth * -20.6222f + 232;
    ASSERT_EQ(out.itemPositions.size(), 2u);
    EXPECT_NEAR(out.itemPositions[0].x, -200 - d, 1e-3f);
    EXPECT_NEAR(out.itemPositions[1].x, 200 + d, 1e-3f);
    EXPECT_EQ(out.itemPositions[1].y, -600.f);
}

// The level editor's landscape screen, 1600 x 900, by the level's columns: the worked values of the two
// landscape fits (32, 50, 80 and 100 columns are the columns they were drawn through), the camera that shows
// the columns across the width but never closer than a 16:9 phone shows 11, and what follows from both.
struct LandscapeCase {
    int columns;
    float adjustCamera, adjustShooter;
    // The larger of 10.4 and (columns / 2 + 0.35) * 0.5625: 50 columns give 25.35 * 0.5625 =
    // 14.259375, while 32 give only 9.196875 and stay at 10.4.
    float cameraSize;
    // The camera adjustment less 0.07 a column: 32 columns give 3 - 2.24 = 0.76. It keeps falling
    // at 256 columns, where the adjustment itself stays at 0.
    float bottomCellheight;  // the lowest bubble's height above the camera's centre
    float shooterScale;
    // Columns over 64, so a 64-column level shows the laser at its own width and 32 columns at
    // half.
    float laserScaleX;
};

const LandscapeCase kLandscapeCases[] = {
    {11, 2.7908698f, 12.222713f, 10.4f, 2.0208698f, 1.f, 0.171875f},
    {32, 3.f, 10.f, 10.4f, 0.76f, 1.f, 0.5f},
    {50, 2.4f, 9.f, 14.259375f, -1.1f, 1.3710938f, 0.78125f},
    {64, 1.6746348f, 8.611074f, 18.196875f, -2.8053652f, 1.7496995f, 1.f},
    {80, 0.8f, 8.4f, 22.696875f, -4.8f, 2.1823918f, 1.25f},
    {100, 0.f, 8.2f, 28.321875f, -7.f, 2.7232572f, 1.5625f},
    // The fits do not reach this far: the widest grid takes the values of 100 columns.
    {256, 0.f, 8.2f, 72.196875f, -17.92f, 6.9420072f, 4.f},
};

TEST_F(ScreenFitEdgeTest, EditorLandscapeFitsTheColumns) {
    SetScreen(1600, 900);
    scene.isLevelEditor = true;
    scene.landscapeMode = true;
    scene.itemPosDefault = {{-292, 0}, {292, 0}};
    scene.itemPosEditor = {{-440, 0}, {440, 0}};
    scene.itemCurrentX = {-292, 292};
    scene.topBarSpriteWidth = 100;  // pixels, at 100 a unit
    // The rows share one scene and output, so each fit must replace what the narrower level before
    // it left behind.
    for (const LandscapeCase& c : kLandscapeCases) {
        SCOPED_TRACE(c.columns);
        Fit(c.columns);
        EXPECT_EQ(out.branch, Branch::EditorLandscape);
        EXPECT_EQ(out.sizeBranch, SizeBranch::EditorLandscape);
        EXPECT_NEAR(out.screenSizeValue, 0.5625f, 1e-6f);
        ASSERT_TRUE(out.adjustLandscapeCamera && out.adjustLandscapeShooter);
        EXPECT_NEAR(*out.adjustLandscapeCamera, c.adjustCamera, 2e-4f);
        EXPECT_NEAR(*out.adjustLandscapeShooter, c.adjustShooter, 2e-4f);
        EXPECT_NEAR(out.orthographicSize, c.cameraSize, 1e-4f);
        EXPECT_NEAR(out.cameraMaxPosition, -c.cameraSize, 1e-4f);
        EXPECT_NEAR(out.bottomCellheight, c.bottomCellheight, 2e-4f);
        EXPECT_NEAR(ui.shooterScale, c.shooterScale, 1e-5f);
        EXPECT_NEAR(out.lazerEffectScale.x, c.laserScaleX, 1e-6f);
        // No phone or tablet scaling of the interface; the bar above the board spans the screen's width.
        EXPECT_EQ(ui.currentScaleVector, engine::Vector3::One());
        EXPECT_FALSE(ui.isTablet);
        // Twice the camera size is the view's height, and dividing by height over width gives its
        // width. The sprite is one unit wide, so the scale equals that width: 20.8 / 0.5625 =
        // 36.98 for 11 columns.
        EXPECT_NEAR(out.topBarScaleX, 2 * c.cameraSize / 0.5625f, 1e-3f);
        // The game's background as wide as the landscape canvas, the top background hidden.
        EXPECT_EQ(out.gameBackgroundScale, engine::Vector3::One());
        ASSERT_TRUE(out.gameBackgroundSize.has_value());
        // The canvas is 1280 / 0.5625 = 2275.6 units wide, and the factor 1024 / 720 widens the
        // picture beyond it to about 3236.
        EXPECT_NEAR(out.gameBackgroundSize->x, 1280 / 0.5625f * 1024 / 720, 1e-2f);
        EXPECT_EQ(out.gameBackgroundSize->y, 1600.f);
        EXPECT_EQ(out.topBackgroundShown, false);
        EXPECT_EQ(out.itemPositions, scene.itemPosEditor);
    }
}

}  // namespace
