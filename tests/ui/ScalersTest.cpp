// The scalers that keep interface elements at the screen's scale, the background fill and the safe area.
#include <gtest/gtest.h>

#include "tests/ui/ScreenFixture.h"
#include "ui/BackgroundFill.h"
#include "ui/ContentSize.h"
#include "ui/NotchScreen.h"
#include "ui/RectTransformOffsetScaler.h"
#include "ui/ScaleAnalyser.h"
#include "ui/TransformScaler.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Allows a small error on x and y, which come from a division of screen ratios. z must stay
// exactly 1.
void ExpectScale(engine::Transform* t, float x, float y) {
    EXPECT_NEAR(t->localScale.x, x, 1e-5f);
    EXPECT_NEAR(t->localScale.y, y, 1e-5f);
    EXPECT_EQ(t->localScale.z, 1.f);
}

class ScalersTest : public ScreenTest {
protected:
    // The screen is set before the analyser is created because the analyser measures it as it
    // wakes. After a later SetScreen the tests call GetCurrentResolution themselves.
    void Measure(int width, int height) {
        SetScreen(width, height);
        analyser = GameObject::Create("ScaleAnalyser")->AddComponent<ScaleAnalyser>();
    }
    // Anchored at the centre, so a height of 100 gives offsets of 50 and -50, the values the
    // manual offset test starts from.
    GameObject* Panel(Vector2 size) {
        GameObject* object = GameObject::Create("Panel", canvas, true);
        RectOf(object)->Place({0.5f, 0.5f}, size);
        return object;
    }

    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    ScaleAnalyser* analyser = nullptr;
};

TEST_F(ScalersTest, TransformScalerShrinksOnTallPhonesAndWidensTabletsOnlyWhenAsked) {
    Measure(1080, 2400);
    GameObject* other = GameObject::Create("Other", canvas, true);
    GameObject* object = GameObject::Create("Scaled", canvas, true);
    auto* scaler = object->AddComponent<TransformScaler>();
    // 16:9 over the screen's 20:9 is 1.777778 / 2.222222 = 0.8. It is in place as soon as the
    // component is added, before any Step.
    ExpectScale(object->transform(), 0.8f, 0.8f);

    scaler->scalerOthers = {other->transform()};
    object->transform()->localScale = Vector3::One();  // knocked off by a tween
    Step();
    ExpectScale(object->transform(), 0.8f, 0.8f);
    ExpectScale(other->transform(), 0.8f, 0.8f);

    // A tablet: only elements that take the tablet width grow, and only across.
    SetScreen(1536, 2048);
    analyser->GetCurrentResolution(false, false, 1.777778f);
    Step();
    // The tablet's ratio is 1.333333, so the width factor is 1.777778 / 1.333333 = 1.333333. It
    // stays unused until useTabletWidth is set, and the next Step picks the flag up.
    EXPECT_EQ(object->transform()->localScale, Vector3::One());
    scaler->useTabletWidth = true;
    Step();
    EXPECT_NEAR(object->transform()->localScale.x, 1.3333333f, 1e-5f);
    EXPECT_EQ(object->transform()->localScale.y, 1.f);
}

TEST_F(ScalersTest, OffsetScalerScalesTheMarginsItWasLaidOutWith) {
    Measure(1080, 2400);
    GameObject* object = GameObject::Create("Bar", canvas, true);
    engine::RectTransform* rect = RectOf(object);
    // The margins must be set after the stretch and before the component is added, which takes the
    // offsets it finds as its base. At 0.8 the 100 at the bottom becomes 80 and the -200 at the
    // top becomes -160.
    rect->Stretch();
    rect->SetOffsetMin({40, 100});
    rect->SetOffsetMax({-40, -200});
    object->AddComponent<RectTransformOffsetScaler>();
    EXPECT_NEAR(rect->offsetMin().x, 32.f, 1e-4f);
    EXPECT_NEAR(rect->offsetMin().y, 80.f, 1e-4f);
    EXPECT_NEAR(rect->offsetMax().x, -32.f, 1e-4f);
    EXPECT_NEAR(rect->offsetMax().y, -160.f, 1e-4f);

    // Back at 16:9 the remembered margins come back, not the scaled ones scaled again.
    SetScreen(1080, 1920);
    analyser->GetCurrentResolution(false, false, 1.777778f);
    Step();
    EXPECT_NEAR(rect->offsetMin().y, 100.f, 1e-4f);
    EXPECT_NEAR(rect->offsetMax().y, -200.f, 1e-4f);
}

TEST_F(ScalersTest, ContentSizeWidensOnTabletsOnly) {
    Measure(1080, 2400);
    GameObject* phonePanel = Panel({600, 300});
    phonePanel->AddComponent<ContentSize>();
    Step();
    EXPECT_EQ(RectOf(phonePanel)->size(), (Vector2{600, 300}));

    SetScreen(1536, 2048);
    analyser->GetCurrentResolution(false, false, 1.777778f);
    GameObject* tall = Panel({600, 300});
    tall->SetActive(false);  // set up as the scene holds it, before it wakes
    // With the flag the height grows by the same factor as the width, 300 * 1.333333 = 400. The
    // other panel does not set it and stays 300 high.
    tall->AddComponent<ContentSize>()->_scaleHeight = true;
    tall->SetActive(true);
    Step();
    EXPECT_NEAR(RectOf(phonePanel)->size().x, 800.f, 1e-3f);
    EXPECT_EQ(RectOf(phonePanel)->size().y, 300.f);
    EXPECT_NEAR(RectOf(tall)->size().y, 400.f, 1e-3f);
    Step();  // an unchanged scale leaves the size alone
    // Applying the factor to the current width instead of the first one would give 1066.7 here.
    EXPECT_NEAR(RectOf(phonePanel)->size().x, 800.f, 1e-3f);
}

struct FillCase {
    int width, height;
    int pictureWidth, pictureHeight;
    // The expected size. On phones the picture keeps its shape: at 21:9 the 720 x 1600 picture
    // grows by 1.05 to 756 x 1680. On the tablet it takes the screen's 3:4 shape instead, 960 x
    // 1280.
    Vector2 size;
};

class BackgroundFillTest : public ScreenTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(BackgroundFillTest, CoversTheScreen) {
    const FillCase& c = GetParam();
    SetScreen(c.width, c.height);
    GameObject* object = GameObject::Create("Background", nullptr, true);
    RectOf(object)->Place({0.5f, 0.5f}, {10, 10});
    // Held inactive so that the picture size is in place when the fill wakes. The result is read
    // straight after the activation, without a Step.
    object->SetActive(false);
    auto* fill = object->AddComponent<BackgroundFill>();
    fill->resourceWidth = c.pictureWidth;
    fill->resourceHeight = c.pictureHeight;
    object->SetActive(true);
    const Vector2 size = RectOf(object)->size();
    EXPECT_NEAR(size.x, c.size.x, 0.01f);
    EXPECT_NEAR(size.y, c.size.y, 0.01f);
    // The screen in the units the picture is sized in.
    const float units = fill->resolutionScale;
    EXPECT_GE(size.x, c.width / units - 0.01f);
    EXPECT_GE(size.y, c.height / units - 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundFillTest,
                         ::testing::Values(FillCase{720, 1280, 720, 1600, {720, 1600}},     // 16:9
                                           FillCase{1080, 2400, 720, 1600, {720, 1600}},    // 20:9, exactly the picture
                                           FillCase{1080, 2520, 720, 1600, {756, 1680}},    // 21:9, taller than the picture
                                           FillCase{1080, 3240, 720, 1600, {972, 2160}},    // 3:1
                                           FillCase{1536, 2048, 720, 1600, {960, 1280}},    // 3:4 tablet fills the canvas
                                           FillCase{1080, 2400, 1024, 2048, {800, 1600}})); // another picture size

TEST_F(ScalersTest, BackgroundFillWaitsForAWindowWithASize) {
    SetScreen(0, 0);
    GameObject* object = Panel({10, 10});
    object->AddComponent<BackgroundFill>();
    // A size of zero gives no ratio to work with, so the rectangle keeps its 10 x 10 until a Step
    // finds a real screen.
    Step();
    EXPECT_EQ(RectOf(object)->size(), (Vector2{10, 10}));
    SetScreen(1080, 2400);
    Step();
    EXPECT_EQ(RectOf(object)->size(), (Vector2{720, 1600}));
}

TEST_F(ScalersTest, NotchScreenOnTheDesktopHasNoNotchAndKeepsItsSizesWhileMinimised) {
    SetScreen(1080, 2400);
    auto* notch = GameObject::Create("NotchScreen")->AddComponent<NotchScreen>();
    GameObject* bar = Panel({720, 100});
    notch->AdjustTop_Span({RectOf(bar)});  // before Initialize: nothing
    EXPECT_EQ(RectOf(bar)->size().y, 100.f);

    notch->Initialize(1280);
    EXPECT_TRUE(notch->isInitialized);
    EXPECT_FALSE(notch->isNotchScreen);
    EXPECT_NEAR(notch->screenHeightCanvas, 1280.f, 1e-3f);
    EXPECT_EQ(notch->notchSizeTopCanvas, 0.f);

    SetScreen(0, 0);
    // Initialize reads this flag, so it is set before the second call. The zero height does not
    // replace the 2400 measured earlier, and the manual notch of 50 units makes the bar 100 + 50 =
    // 150 high.
    notch->useManualNotchSize = true;
    notch->Initialize(1280);
    EXPECT_EQ(notch->screenHeightDevice, 2400.f);
    EXPECT_NEAR(notch->screenHeightCanvas, 1280.f, 1e-3f);
    EXPECT_EQ(notch->notchSizeTopCanvas, 50.f);
    notch->AdjustTop_Span({RectOf(bar)});
    EXPECT_EQ(RectOf(bar)->size().y, 150.f);
    notch->AdjustTop_Down({RectOf(bar)});
    EXPECT_EQ(RectOf(bar)->anchoredPosition.y, -50.f);
}

TEST_F(ScalersTest, ManualOffsetsNeedOneValuePerRectangle) {
    GameObject* bar = Panel({720, 100});
    // Two values for one rectangle: the lists do not match, and the top stays at 100 / 2 = 50.
    // With one value the edges move outwards, the top to 50 + 10 = 60 and the bottom to -50 - 5 =
    // -55.
    NotchScreen::AdjustManual_OffsetTop({RectOf(bar)}, {10, 20});
    EXPECT_EQ(RectOf(bar)->offsetMax().y, 50.f);
    NotchScreen::AdjustManual_OffsetTop({RectOf(bar)}, {10});
    EXPECT_EQ(RectOf(bar)->offsetMax().y, 60.f);
    NotchScreen::AdjustManual_OffsetBottom({RectOf(bar)}, {5});
    EXPECT_EQ(RectOf(bar)->offsetMin().y, -55.f);
}

}  // namespace
