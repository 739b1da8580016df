/*
 * Checks how a button answers the pointer: which gestures count as a click, how it dims and
 * shrinks under a press, and how it returns to rest. Tests place a button on a canvas, drive the
 * pointer with the base fixture's Press, MoveTo and Release, and read the alpha, the scale and the
 * click count. The alpha changes at once, but the scale takes time, so tests step FadeFrames
 * before they compare it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/PointerFixture.h"
#include "ui/CleanButton.h"

using namespace engine;

namespace {

class CleanButtonTest : public PointerTest {
protected:
    // A 200 x 100 button at the screen's centre, and a second one elsewhere.
    CleanButton* MakeButton(GameObject* parent, Vector2 offset = {}) {
        GameObject* object = MakeImage("Button", parent, offset, {200, 100})->gameObject();
        auto* button = object->AddComponent<CleanButton>();
        button->onClicked.AddListener([this] { ++clicks; });
        return button;
    }
    float ScaleOf(const CleanButton* button) const { return button->transform()->localScale.x; }
    // One frame more than the fade time needs, so the scale rests on its end value when it is
    // compared.
    int FadeFrames(const CleanButton* button) const { return FramesFor(button->fadeTime) + 1; }

    int clicks = 0;
};

TEST_F(CleanButtonTest, OnlyAReleaseOnTheButtonClicks) {
    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // after the press on the button
        Vector2 release;
        int clicks;
    };
    // The button reaches 100 to each side of the centre and 50 up and down, so a point 300 away is
    // clear of it, while (60, 20) in the last case is still inside.
    const Vector2 on{0, 0}, off{0, 300};
    const Case cases[] = {
        {"tap", {}, on, 1},
        {"slide off and let go there", {off}, off, 0},
        {"slide off and back on", {off, on}, on, 1},
        {"slide within the button", {{60, 20}}, {60, 20}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas("Canvas");
        MakeButton(canvas->gameObject());
        // The cases share the fixture's counter, so each starts it from 0.
        clicks = 0;
        Press(At(on));
        for (Vector2 m : c.moves) MoveTo(At(m));
        Release(At(c.release));
        EXPECT_EQ(clicks, c.clicks);
        MoveTo(At({0, -500}));  // away, so the next case starts unhovered
        // Destroyed at once, so the old button no longer lies under the pointer when the next case
        // puts its own in the same place.
        GameObject::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CleanButtonTest, APressDimsAndShrinksAndTheReleaseRestores) {
    CleanButton* button = MakeButton(MakeCanvas("Canvas")->gameObject());
    Press(At({}));
    EXPECT_FLOAT_EQ(button->canvasGroup->alpha, 0.9f);
    Step(FadeFrames(button));
    EXPECT_FLOAT_EQ(ScaleOf(button), 0.95f);
    Release(At({}));
    EXPECT_FLOAT_EQ(button->canvasGroup->alpha, 1);
    Step(FadeFrames(button));
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
}

TEST_F(CleanButtonTest, ItAnimatesWhileTheGameIsPaused) {
    CleanButton* button = MakeButton(MakeCanvas("Canvas")->gameObject());
    Time::SetTimeScale(0);
    // Scaled time stands still here, so the shrink can only finish if it runs on real time.
    Press(At({}));
    Step(FadeFrames(button));
    EXPECT_FLOAT_EQ(ScaleOf(button), 0.95f);
    Release(At({}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CleanButtonTest, ChildrenShrinkWhenTheButtonDoesNotScaleItself) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* object = MakeImage("Button", canvas->gameObject(), {}, {200, 100})->gameObject();
    GameObject* icon = MakeBox("Icon", object, {}, {50, 50});
    // A scale other than 1 shows that the shrink is relative: 95% of 2 is 1.9, where a scale
    // simply set would read 0.95.
    icon->transform()->localScale = {2, 2, 1};
    // Made while hidden, so the scene's settings are in place when it wakes.
    object->SetActive(false);
    auto* button = object->AddComponent<CleanButton>();
    button->scaleSelf = false;
    object->SetActive(true);
    Press(At({}));
    Step(FadeFrames(button));
    EXPECT_FLOAT_EQ(icon->transform()->localScale.x, 1.9f);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
}

TEST_F(CleanButtonTest, ADragInsideAScrollViewGivesNoClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeImage("Scroll", canvas->gameObject(), {}, {600, 600})->gameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    // Three times as tall as the view, so the list has room to scroll and the drag is taken as
    // scrolling.
    GameObject* content = MakeBox("Content", view, {}, {600, 1800});
    scroll->content = Rect(content);
    scroll->horizontal = false;
    MakeButton(content);
    const float before = Rect(content)->anchoredPosition.y;
    Press(At({}));
    MoveAlong(At({}), At({0, 40}), 4);  // the finger ends on the button again, which moved with the list
    Release(At({0, 40}));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Rect(content)->anchoredPosition.y, before);
}

TEST_F(CleanButtonTest, HiddenWhilePressedItComesBackAtRestAndGivesNoClick) {
    CleanButton* button = MakeButton(MakeCanvas("Canvas")->gameObject());
    Press(At({}));
    Step(FadeFrames(button));
    button->gameObject()->SetActive(false);
    // Read without stepping a frame: hiding must put alpha and scale back at once, since nothing
    // is left to animate them.
    EXPECT_FLOAT_EQ(button->canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    button->gameObject()->SetActive(true);
    // The release lands on the button, but the press before it was dropped when the button was
    // hidden.
    Release(At({}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(CleanButtonTest, HoveringDuringItsReturnDoesNotFreezeItHalfShrunk) {
    CleanButton* button = MakeButton(MakeCanvas("Canvas")->gameObject());
    Press(At({}));
    Step(FadeFrames(button));
    Release(At({0, 300}));  // let go off the button: it goes back to rest
    MoveTo(At({}));         // and the mouse passes over it again at once
    // Counted from the hover, this is time enough for the whole return, so a scale still below 1
    // would mean that the hover had stopped it.
    Step(FadeFrames(button));
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
