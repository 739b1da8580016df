/*
 * Drives the event system with scripted pointer input and checks which object is hit and which
 * events it gets. Some tests ask the raycast directly and compare names from the topmost hit down.
 * Others press, move and release over frames, then look at a button's click count or at the log
 * that Record fills with "object:event" entries. The log keeps growing through a test, so expected
 * lists include the earlier events unless the test clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/PointerFixture.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class EventSystemTest : public PointerTest {
protected:
    EventSystem& events() { return EventSystem::Of(engine()); }
    // Keeps the order of RaycastAll, so the first name is the object that would take the pointer.
    std::vector<std::string> HitNames(Vector2 screen) {
        std::vector<std::string> out;
        for (GameObject* hit : events().RaycastAll(screen)) out.push_back(hit->name);
        return out;
    }
};

TEST_F(EventSystemTest, HitsAreTopmostFirstAcrossCanvasesAndSiblings) {
    // The top canvas is made first: the sort order, not the making order, puts it on top.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    MakeImage("upper", top->gameObject(), {}, {100, 100});
    GameObject* back = MakeImage("back", bottom->gameObject(), {}, {300, 300})->gameObject();
    MakeImage("front", bottom->gameObject(), {}, {100, 100});
    // A child lies above its parent but below the parent's later siblings, hence front, child,
    // back.
    MakeImage("child", back, {}, {50, 50});
    MakeImage("aside", bottom->gameObject(), {400, 0}, {10, 10});

    EXPECT_EQ(HitNames(At({})), (Log{"upper", "front", "child", "back"}));
    // At 120 to the right only back still reaches: it is 300 wide and ends at 150, while the 100
    // wide images end at 50. At 200 the point is past back and well short of aside, which starts
    // at 395.
    EXPECT_EQ(HitNames(At({120, 0})), (Log{"back"}));
    EXPECT_EQ(HitNames(At({200, 0})), Log{});
    EXPECT_EQ(events().Raycast(At({})), top->gameObject()->children()[0].get());
}

TEST_F(EventSystemTest, WhatTakesNoHitIsSkipped) {
    struct Case {
        const char* name;
        void (*change)(Image& top, GameObject& topObject);
    };
    const Case cases[] = {
        {"not a raycast target", [](Image& i, GameObject&) { i.raycastTarget = false; }},
        {"graphic disabled", [](Image& i, GameObject&) { i.SetEnabled(false); }},
        {"object inactive", [](Image&, GameObject& o) { o.SetActive(false); }},
        {"group lets raycasts through", [](Image&, GameObject& o) { o.AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas("Canvas");
        MakeImage("under", canvas->gameObject(), {}, {100, 100});
        Image* over = MakeImage("over", canvas->gameObject(), {}, {100, 100});
        // Checked before the change, so that a case cannot pass because the upper image was never
        // hit at all.
        EXPECT_EQ(HitNames(At({})), (Log{"over", "under"}));
        c.change(*over, *over->gameObject());
        EXPECT_EQ(HitNames(At({})), (Log{"under"}));
        // Removes this case's images at once; otherwise they would still be hit in the next case
        // and add names to its list.
        GameObject::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(EventSystemTest, AGroupThatIgnoresItsParentsBlocksAgain) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeBox("panel", canvas->gameObject(), {}, {200, 200});
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    GameObject* inner = MakeImage("inner", panel, {}, {100, 100})->gameObject();
    // The panel's group lets raycasts through for all below it. Ignoring parent groups cuts inner
    // off from that setting, and its own group blocks by default.
    inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(HitNames(At({})), (Log{"inner"}));
}

TEST_F(EventSystemTest, AModalBackgroundTakesTheTapMeantForWhatLiesUnder) {
    Canvas* screen = MakeCanvas("Screen");
    Button* button = MakeImage("button", screen->gameObject(), {}, {200, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(At({}));
    EXPECT_EQ(clicks, 1);

    // A popup's background: a full-screen image faded to nothing still blocks from its first frame.
    Canvas* popups = MakeCanvas("Popups", 1);
    Image* background = MakeBox("PopupBackground", popups->gameObject(), {}, {})->AddComponent<Image>();
    // The box was made with no size; stretching it to its parent is what makes it cover the
    // button.
    Rect(background->gameObject())->Stretch();
    // Zero alpha hides the picture but does not take it out of raycasting, so the popup's
    // background gets the tap and the count stays at 1.
    background->SetFadeColor({1, 1, 1, 0});
    Tap(At({}));
    EXPECT_EQ(clicks, 1);

    background->gameObject()->SetActive(false);
    Tap(At({}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AClickNeedsTheDownAndTheUpOnTheSameTarget) {
    Canvas* canvas = MakeCanvas("Canvas");
    Record(MakeImage("a", canvas->gameObject(), {-100, 0}, {100, 100})->gameObject());
    Record(MakeImage("b", canvas->gameObject(), {100, 0}, {100, 100})->gameObject());

    Tap(At({-100, 0}));
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:click"}));

    log.clear();
    // The log starts with a:down and not a:enter because the pointer is still over a from the tap
    // before.
    Press(At({-100, 0}));
    // Jumping straight over in one frame: no drag, but the release is on another object, which the
    // pointer has entered by the time it lets go.
    Release(At({100, 0}));
    EXPECT_EQ(log, (Log{"a:down", "a:exit", "b:enter", "a:up"}));
}

TEST_F(EventSystemTest, ADownAndUpInOneFrameStillClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeImage("button", canvas->gameObject(), {}, {200, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ScriptedInput::PointerDown(At({}));
    // Both events have to fall in the frame that the single Step runs, so the release is set for
    // the next frame number. The system must not lose a press that is already over when it looks.
    ScriptedInput::PointerUp(At({}), Time::frameCount() + 1);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonThatIsNotInteractableGivesNoClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeBox("panel", canvas->gameObject(), {}, {400, 400});
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Image* image = MakeImage("button", panel, {}, {200, 100});
    Button* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    button->interactable = false;
    Tap(At({}));
    EXPECT_EQ(clicks, 0);
    // The tint moves to the disabled colour over fadeDuration, so the colour is compared only
    // after that many frames and one to spare.
    Step(FramesFor(button->colors.fadeDuration) + 1);
    EXPECT_EQ(image->fadeColor(), button->colors.disabledColor);

    button->interactable = true;
    // The button itself is interactable again here; the group above it is enough to stop the
    // click.
    group->interactable = false;
    Tap(At({}));
    EXPECT_EQ(clicks, 0);

    group->interactable = true;
    Tap(At({}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressTurnsIntoADragOnlyPastTheThreshold) {
    Canvas* canvas = MakeCanvas("Canvas");
    Record(MakeImage("pad", canvas->gameObject(), {}, {600, 600})->gameObject());
    // The moves of 9 and 10 below are chosen around this value, so the test stops here if the
    // threshold is another one.
    ASSERT_FLOAT_EQ(events().DragThresholdPixels(), 10);

    Press(At({}));
    MoveTo(At({9, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "pad:beginDrag"), 0);
    // Reaching the threshold is enough: exactly 10 starts the drag, and the same move already
    // delivers its first drag event.
    MoveTo(At({10, 0}));
    EXPECT_EQ(log, (Log{"pad:enter", "pad:down", "pad:beginDrag", "pad:drag"}));
    Release(At({10, 0}));
    // The drag's taker is the pressed object itself, so the release still clicks it, after its drag ends.
    EXPECT_EQ(log, (Log{"pad:enter", "pad:down", "pad:beginDrag", "pad:drag", "pad:up", "pad:click", "pad:endDrag"}));
}

TEST_F(EventSystemTest, TheDragThresholdGrowsWithTheScreen) {
    // Twice the 720 x 1280 reference in both directions, so the threshold doubles from 10 to 20
    // pixels.
    RecordingRenderer big(1440, 2560);
    SetCurrentRenderer(&big);
    EXPECT_FLOAT_EQ(events().DragThresholdPixels(), 20);
    // Clears the pointer to the local renderer before it is destroyed.
    SetCurrentRenderer(nullptr);
}

TEST_F(EventSystemTest, AMaskKeepsTheClippedPartFromBeingHit) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeBox("view", canvas->gameObject(), {}, {200, 200});
    view->AddComponent<RectMask>();
    // The row spans 50 to 250 in height and the view -100 to 100, so only 50 to 100 can be hit.
    // The point at 90 lies in that strip; the one at 150 is the row's centre but is clipped away.
    MakeImage("row", view, {0, 150}, {200, 200});
    EXPECT_EQ(HitNames(At({0, 90})), (Log{"row"}));
    EXPECT_EQ(HitNames(At({0, 150})), Log{});
}

TEST_F(EventSystemTest, SwitchedOffItReleasesWhatItHeld) {
    Canvas* canvas = MakeCanvas("Canvas");
    Record(MakeImage("a", canvas->gameObject(), {}, {100, 100})->gameObject());
    Press(At({}));
    // Switching off ends the press with an up and an exit but no click, so a holds no stale
    // pressed state. The release that follows finds nothing held and logs nothing more.
    events().SetEnabled(false);
    Release(At({}));
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:exit"}));
    events().SetEnabled(true);
}

}  // namespace
