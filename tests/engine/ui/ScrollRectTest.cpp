#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/PointerFixture.h"

using namespace engine;

namespace {

// A vertical list: a 400 x 400 view at the screen's centre (screen y 440 to 840) over a 1200-unit content
// hung from its top, so the content scrolls from 0 (top shown) to 800 (bottom shown).
class ScrollRectTest : public PointerTest {
protected:
    ScrollRectTest() {
        Canvas* canvas = MakeCanvas("Canvas");
        GameObject* view = MakeImage("Scroll", canvas->gameObject(), {}, {400, 400})->gameObject();
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* contentObject = MakeBox("Content", view, {}, {});
        content = Rect(contentObject);
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1200};
        content->anchoredPosition = {};
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
    }
    float y() const { return content->anchoredPosition.y; }
    // Steps until the content rests: no speed left and no move in the last frame (or a generous number of
    // frames went by).
    int Settle() {
        int frames = 0;
        for (float before = y() + 1; frames < 2000 && (scroll->velocity != Vector2{} || y() != before); ++frames) {
            before = y();
            Step();
        }
        return frames;
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsAndGivesNoClick) {
    // The button hangs from the content's top: screen y 640 to 740.
    GameObject* buttonObject = MakeBox("Button", content->gameObject(), {}, {});
    Rect(buttonObject)->Place({0.5f, 1}, {200, 100}, {0, -100});
    buttonObject->AddComponent<Image>();
    Button* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Press({360, 690});
    MoveAlong({360, 690}, {360, 890}, 10);
    // The content follows the finger from where the drag began, one 20-pixel step after the press.
    EXPECT_FLOAT_EQ(y(), 180);
    EXPECT_FALSE(button->isPointerDown());  // the view took the press over
    Release({360, 890});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(positions.empty());
}

TEST_F(ScrollRectTest, InertiaCoastsAfterAFlingThenStops) {
    Press({360, 500});
    MoveAlong({360, 500}, {360, 650}, 3);
    Release({360, 650});
    const float released = y();
    EXPECT_GT(scroll->velocity.y, 0);
    const int frames = Settle();
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(scroll->velocity, Vector2{});
    EXPECT_GT(y(), released + 50);  // it went on well past where the finger let go
    EXPECT_LE(y(), 800.f + 0.01f);
    const float rest = y();
    Step(30);
    EXPECT_FLOAT_EQ(y(), rest);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsWhereTheFingerLetGo) {
    scroll->inertia = false;
    Press({360, 500});
    MoveAlong({360, 500}, {360, 650}, 3);
    Release({360, 650});
    Step(30);
    EXPECT_FLOAT_EQ(y(), 100);  // the drag began one 50-pixel step after the press
}

TEST_F(ScrollRectTest, PulledPastItsEndItFollowsLessAndSpringsBack) {
    Press({360, 700});
    MoveAlong({360, 700}, {360, 500}, 5);  // pulling the top of the list down, past its start
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -200);  // the rubber band gives less than the finger moved
    Release({360, 500});
    Settle();
    EXPECT_NEAR(y(), 0, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(ScrollRectTest, AClampedViewNeverPassesItsEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Press({360, 700});
    MoveAlong({360, 700}, {360, 500}, 5);
    EXPECT_FLOAT_EQ(y(), 0);
    Release({360, 500});
    // A hard fling towards the other end stops at the bottom of the list.
    Press({360, 450});
    MoveAlong({360, 450}, {360, 1250}, 2);
    Release({360, 1250});
    Settle();
    EXPECT_FLOAT_EQ(y(), 800);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollRectTest, NormalisedPositionsRunFromTheBottomToTheTop) {
    struct Case {
        float normalised;
        float contentY;
    };
    for (const Case c : {Case{1, 0}, Case{0.25f, 600}, Case{0, 800}}) {
        SCOPED_TRACE(c.normalised);
        scroll->SetVerticalNormalizedPosition(c.normalised);
        EXPECT_NEAR(y(), c.contentY, 1e-3);
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalised, 1e-4);
    }
    positions.clear();
    Step();
    ASSERT_EQ(positions.size(), 1u);  // the move is reported once, after the frame's updates
    EXPECT_NEAR(positions[0].y, 0, 1e-4);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderThePointer) {
    MoveTo({360, 640});
    ScriptedInput::Wheel({0, -2});  // towards the player: further down the list
    Step();
    EXPECT_FLOAT_EQ(y(), 40);
    MoveTo({360, 100});  // outside the view: the wheel goes nowhere
    ScriptedInput::Wheel({0, -2});
    Step();
    EXPECT_FLOAT_EQ(y(), 40);
}

TEST_F(ScrollRectTest, ASidewaysListRunsFromItsLeftEndToItsRightEnd) {
    // 1000 units wide, hung from the view's left edge: it scrolls from 0 to -600.
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {1000, 0};
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Step();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);
    Press({500, 640});
    MoveAlong({500, 640}, {-400, 700}, 3);
    Release({-400, 700});
    Settle();
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -600);
    EXPECT_FLOAT_EQ(y(), 0);  // the other axis stays put
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4);
}

}  // namespace
