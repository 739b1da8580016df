// The gallery picture's pan and zoom: held arrow keys and two spreading fingers build the zoom up step by
// step and stop at exactly 1 and 2; a picture being zoomed does not move, one being dragged does not zoom.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "meta/DragObject.h"
#include "meta/DragZoom.h"
#include "tests/engine/ui/PointerFixture.h"

namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using engine::Vector2;

class DragZoomTest : public PointerTest {
protected:
    DragZoomTest() {
        engine::Canvas* canvas = MakeCanvas("Canvas");
        picture = MakeImage("Picture", canvas->gameObject(), {}, {400, 400})->gameObject();
        pan = picture->AddComponent<DragObject>();
        zoom = picture->AddComponent<DragZoom>();
        pan->dragZoom = zoom;
        zoom->dragObject = pan;
        Step();
    }
    float Scale() const { return picture->transform()->localScale.x; }
    // Holds `key` for `frames` frames.
    void Hold(KeyCode key, int frames) {
        ScriptedInput::KeyDown(key);
        Step(frames);
        ScriptedInput::KeyUp(key);
        Step();
    }

    engine::GameObject* picture = nullptr;
    DragObject* pan = nullptr;
    DragZoom* zoom = nullptr;
};

struct ArrowCase {
    KeyCode key;
    int frames;
    float startScale;
    float expected;
};

class DragZoomArrows : public DragZoomTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(DragZoomArrows, HeldArrowsZoomByAHundredthAFrameWithinOneToTwo) {
    const ArrowCase& c = GetParam();
    zoom->AdjustScale(c.startScale - 1);
    ASSERT_FLOAT_EQ(Scale(), c.startScale);
    Hold(c.key, c.frames);
    EXPECT_NEAR(Scale(), c.expected, 1e-4f);
    EXPECT_NEAR(zoom->currentScale.x, c.expected, 1e-4f);
    EXPECT_FALSE(zoom->isScaling) << "a single touch or none ends the zoom";
}

INSTANTIATE_TEST_SUITE_P(Zoom, DragZoomArrows,
                         ::testing::Values(ArrowCase{KeyCode::UpArrow, 10, 1, 1.1f}, ArrowCase{KeyCode::UpArrow, 50, 1, 1.5f},
                                           ArrowCase{KeyCode::UpArrow, 150, 1, 2}, ArrowCase{KeyCode::UpArrow, 10, 1.95f, 2},
                                           ArrowCase{KeyCode::DownArrow, 20, 1.5f, 1.3f}, ArrowCase{KeyCode::DownArrow, 150, 2, 1},
                                           ArrowCase{KeyCode::DownArrow, 5, 1, 1}));

TEST_F(DragZoomTest, TwoSpreadingFingersZoomByTheirDistance) {
    // Ctrl holds the second finger at the pointer's mirror image through the screen's centre: moving the
    // pointer 10 pixels out from the centre spreads the fingers by 20.
    ScriptedInput::KeyDown(KeyCode::LeftControl);
    Press(At({50, 0}));
    ASSERT_EQ(engine::Input::touchCount(), 2);
    for (int i = 1; i <= 10; ++i) MoveTo(At({50.f + 10.f * static_cast<float>(i), 0}));
    EXPECT_NEAR(Scale(), 1 + 10 * 20 * DragZoom::ScaleIncreaseTouch, 1e-3f);
    EXPECT_TRUE(zoom->isScaling);
    // Closing them again zooms back, but never below 1.
    for (int i = 1; i <= 30; ++i) MoveTo(At({150.f - 5.f * static_cast<float>(i), 0}));
    EXPECT_FLOAT_EQ(Scale(), 1);
    Release(At({0, 0}));
    ScriptedInput::KeyUp(KeyCode::LeftControl);
    Step();
    EXPECT_FALSE(zoom->isScaling);
}

TEST_F(DragZoomTest, APictureBeingZoomedDoesNotMoveAndOneBeingDraggedDoesNotZoom) {
    const engine::Vector3 home = picture->transform()->position();
    // Zooming with two fingers: the first finger's drag does not pan the picture.
    ScriptedInput::KeyDown(KeyCode::LeftControl);
    Press(At({50, 0}));
    MoveAlong(At({50, 0}), At({150, 0}), 10);
    EXPECT_GT(Scale(), 1.f);
    EXPECT_EQ(picture->transform()->position(), home);
    Release(At({150, 0}));
    ScriptedInput::KeyUp(KeyCode::LeftControl);
    Step();

    // Dragging with one finger: the picture follows; an arrow held meanwhile does not zoom.
    const float scale = Scale();
    Press(At({0, 0}));
    ScriptedInput::KeyDown(KeyCode::UpArrow);
    MoveAlong(At({0, 0}), At({0, -120}), 6);
    EXPECT_TRUE(pan->isDragging);
    EXPECT_FLOAT_EQ(Scale(), scale);
    EXPECT_LT(picture->transform()->position().y, home.y - 60);
    EXPECT_EQ(picture->transform()->position().z, home.z);
    Release(At({0, -120}));
    ScriptedInput::KeyUp(KeyCode::UpArrow);
    Step();
    EXPECT_FALSE(pan->isDragging);
}

TEST_F(DragZoomTest, ShownAgainThePictureIsBackWhereAndAsLargeAsItWasMade) {
    const bool before = engine::Input::multiTouchEnabled();
    picture->SetActive(false);
    engine::Input::SetMultiTouchEnabled(false);
    picture->SetActive(true);
    EXPECT_TRUE(engine::Input::multiTouchEnabled()) << "the shown picture takes two fingers";
    const engine::Vector3 home = picture->transform()->position();
    zoom->AdjustScale(0.4f);
    picture->transform()->SetPosition(home + engine::Vector3{80, 40, 0});
    picture->SetActive(false);
    EXPECT_FALSE(engine::Input::multiTouchEnabled()) << "the device's own setting comes back";
    picture->SetActive(true);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(picture->transform()->position(), home);
    engine::Input::SetMultiTouchEnabled(before);
}

}  // namespace
