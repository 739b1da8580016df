/*
 * Queues key, pointer, wheel and text events for numbered frames, steps the engine and checks what
 * Input answers. The key and left button tests read back a log that a component fills from its own
 * Update; the others ask Input directly after a Step. Frames count from 1 in each test, and an
 * event must be queued before the Step that is to deliver it. Calls that name no frame aim at the
 * next one.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestEngine.h"

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// What a component saw of the Space key and the left button in each frame's Update.
struct Seen {
    int frame;
    bool keyDown, keyHeld, keyUp;
    bool buttonDown, buttonHeld, buttonUp;
};

class Watcher final : public engine::Component {
public:
    // Must be set before the first frame, since Update writes through it unchecked.
    std::vector<Seen>* log = nullptr;
    void Update() override {
        log->push_back({engine::Time::frameCount(), Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space),
                        Input::GetKeyUp(KeyCode::Space), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                        Input::GetMouseButtonUp(0)});
    }
};

class InputTest : public EngineTest {
protected:
    InputTest() { engine::GameObject::Create("Watcher")->AddComponent<Watcher>()->log = &seen; }
    // Looks a record up by its frame number, not its index. A missing frame fails the test but
    // still returns the first record, so at least one frame must have been stepped.
    const Seen& In(int frame) {
        for (const Seen& s : seen)
            if (s.frame == frame) return s;
        ADD_FAILURE() << "frame " << frame << " not seen";
        return seen.front();
    }

    std::vector<Seen> seen;
};

// Down at 2 and up at 5 means held in frames 2, 3 and 4: the release frame itself already counts
// as not held.
TEST_F(InputTest, AKeyPressIsDownInItsFrameHeldUntilReleasedAndUpInTheReleaseFrame) {
    ScriptedInput::KeyDown(KeyCode::Space, 2);
    ScriptedInput::KeyUp(KeyCode::Space, 5);
    Step(6);
    EXPECT_FALSE(In(1).keyHeld);
    EXPECT_TRUE(In(2).keyDown && In(2).keyHeld && !In(2).keyUp);
    EXPECT_TRUE(!In(3).keyDown && In(3).keyHeld);
    EXPECT_TRUE(In(4).keyHeld);
    EXPECT_TRUE(In(5).keyUp && !In(5).keyHeld && !In(5).keyDown);
    EXPECT_FALSE(In(6).keyUp);
    EXPECT_FALSE(In(6).keyHeld);
}

TEST_F(InputTest, AClickPressesInOneFrameAndReleasesInTheNext) {
    ScriptedInput::Click({100, 200});
    Step(3);
    EXPECT_TRUE(In(1).buttonDown && In(1).buttonHeld);
    EXPECT_TRUE(In(2).buttonUp && !In(2).buttonHeld && !In(2).buttonDown);
    EXPECT_FALSE(In(3).buttonUp);
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
    // Both halves of the click have left the queue.
    EXPECT_EQ(ScriptedInput::pendingCount(), 0);
}

TEST_F(InputTest, AKeyPressForTheNextFrameReleasesInTheFrameAfter) {
    Step(3);
    // Three frames have run, so the press lands in frame 4 and its release in frame 5.
    ScriptedInput::KeyPress(KeyCode::Space);
    Step(2);
    EXPECT_TRUE(In(4).keyDown);
    EXPECT_TRUE(In(5).keyUp);
}

TEST_F(InputTest, EventsQueuedForAFramePastArriveInTheNextFrame) {
    Step(4);
    // Frame 2 is already over; the event is delivered late, in frame 5, not dropped.
    ScriptedInput::KeyDown(KeyCode::Space, 2);
    Step();
    EXPECT_TRUE(In(5).keyDown);
}

TEST_F(InputTest, WheelAndTypedTextLastOneFrame) {
    ScriptedInput::Wheel({0, 2}, 1);
    ScriptedInput::Text("가a", 1);
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 2}));
    EXPECT_EQ(Input::inputString(), "가a");
    // Typed text alone is no key press.
    EXPECT_TRUE(Input::anyKeyDown() == false);
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, OtherButtonsAndKeysAreKeptApart) {
    // The frame comes second and the button last; both are 1 here.
    ScriptedInput::PointerDown({5, 5}, 1, 1);
    ScriptedInput::KeyDown(KeyCode::Escape, 1);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
}

// Nothing is queued for frame 2, which is why the finger is Stationary there. The release frame
// still reports the touch, as Ended, and only frame 5 has none.
TEST_F(InputTest, TheLeftButtonIsTouchZeroThroughItsPhases) {
    ScriptedInput::PointerDown({100, 100}, 1);
    ScriptedInput::PointerMove({110, 100}, 3);
    ScriptedInput::PointerUp({110, 100}, 4);
    const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                           TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        Step();
        ASSERT_EQ(Input::touchCount(), 1) << engine::Time::frameCount();
        EXPECT_EQ(Input::GetTouch(0).phase, phase) << engine::Time::frameCount();
    }
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{110, 100}));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// The second finger stands at screen size minus pointer: (720 - 300, 1280 - 600) = (420, 680).
// When the pointer moves by (-100, -100), the mirrored finger moves by (100, 100), to (520, 780).
TEST_F(InputTest, CtrlAddsASecondFingerMirroredThroughTheScreenCentre) {
    ScriptedInput::SetScreenSize({720, 1280});
    ScriptedInput::PointerDown({300, 600}, 1);
    ScriptedInput::KeyDown(KeyCode::LeftControl, 2);
    ScriptedInput::PointerMove({200, 500}, 3);
    ScriptedInput::KeyUp(KeyCode::LeftControl, 4);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{420, 680}));
    Step();
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{520, 780}));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{100, 100}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // Ctrl is released in this frame, yet the second finger is counted once more so that its Ended
    // phase can be seen.
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsNoTouchAndOneDownEnds) {
    ScriptedInput::SetScreenSize({720, 1280});
    ScriptedInput::PointerDown({300, 600}, 1);
    ScriptedInput::KeyDown(KeyCode::LeftControl, 1);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Switched off while the second finger is down: it ends, and no new one comes.
    Input::SetMultiTouchEnabled(false);
    // Ctrl is still held, so it is the switch alone that ends the second finger; the first one
    // stays down.
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

}  // namespace
