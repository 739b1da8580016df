/*
 * Runs the Animator frame by frame and checks which state it is in, how far that state has played
 * and which events it has called. Triggers and bools are set between steps and take effect in the
 * next one, while Play switches at once. Times of events and track keys are fractions of the
 * state's length, not seconds, so an event at 0.5 in a state of half a second falls at 0.25 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        Ui::Install();
        object = GameObject::Create("Shooter");
        animator = object->AddComponent<Animator>();
    }

    // The shooter's animator: idle until a swap rotates it, which then settles back to idle.
    void MakeShooter() {
        // The first state added is the one the animator starts in.
        animator->AddState("Idle", 1, true);
        animator->AddState("Rotate", 0.5f, false, "Idle");
        animator->AddTransition(AnimatorTransition::OnTrigger("Idle", "Rotate", "Rotate"));
        // An empty source name makes this a transition from any state.
        animator->AddTransition(AnimatorTransition::OnTrigger("", "Idle", "Idle"));
    }

    GameObject* object = nullptr;
    Animator* animator = nullptr;
    // What the events recorded, in the order they were called.
    std::vector<std::string> calls;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndGoesOnToTheNextAtTheEnd) {
    animator->AddState("Open", 0.5f, false, "Idle");
    animator->AddState("Idle", 1, true);
    EXPECT_EQ(animator->currentStateName(), "Open");
    // One frame short of the full length, so the state must still be Open; the single step after
    // it crosses the end.
    Step(FramesFor(0.5) - 1);
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_LT(animator->normalizedTime(), 1);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // Enabling the object again makes the animator start over, and defaultState then decides
    // where, in place of the first state added.
    animator->defaultState = "Idle";
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AStateWithoutANextHoldsItsEnd) {
    animator->AddState("Change", 0.25f);
    Step(FramesFor(0.25) + 10);
    EXPECT_EQ(animator->currentStateName(), "Change");
    // A held state stops at exactly 1 however long it waits, unlike a looping one, whose time
    // keeps growing.
    EXPECT_EQ(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, TriggerActsInTheFrameItIsSetAndIsUsedUp) {
    MakeShooter();
    Step();
    animator->SetTrigger("Rotate");
    EXPECT_TRUE(animator->GetTrigger("Rotate"));
    Step();
    EXPECT_EQ(animator->currentStateName(), "Rotate");
    // The transition uses the trigger up. Were it still set, the return to Idle would lead
    // straight into Rotate again.
    EXPECT_FALSE(animator->GetTrigger("Rotate"));
    Step(FramesFor(0.5));
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    MakeShooter();
    animator->SetTrigger("Rotate");
    // Reset before a step has seen it, so the trigger leaves no trace.
    animator->ResetTrigger("Rotate");
    Step(3);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // The swap resets "Idle" and sets "Rotate": the any-state "Idle" transition must not undo it.
    animator->ResetTrigger("Idle");
    animator->SetTrigger("Rotate");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Rotate");
    // The any-state transition cuts Rotate short after one frame, well before its half second is
    // over.
    animator->SetTrigger("Idle");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValue) {
    animator->AddState("Spin", 1, true);
    animator->AddState("Stop", 1);
    // The last two arguments are the bool's name and the value that lets the transition happen, so
    // this pair goes to Stop on true and back on false.
    animator->AddTransition(AnimatorTransition::OnBool("Spin", "Stop", "Stop", true));
    animator->AddTransition(AnimatorTransition::OnBool("Stop", "Spin", "Stop", false));

    // A bool that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("Stop"));
    Step(5);
    EXPECT_EQ(animator->currentStateName(), "Spin");
    animator->SetBool("Stop", true);
    EXPECT_TRUE(animator->GetBool("Stop"));
    Step();
    EXPECT_EQ(animator->currentStateName(), "Stop");
    Step(5);
    EXPECT_EQ(animator->currentStateName(), "Stop");  // a bool that still holds does not restart the state
    EXPECT_GT(animator->normalizedTime(), 0);
    animator->SetBool("Stop", false);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Spin");
}

TEST_F(AnimatorTest, EventsOfAPassFireOnceEach) {
    animator->AddState("Banner", 0.5f);
    // Events at the very start, the middle and the very end; the name is cut to three characters,
    // as in "0.5" from "0.500000".
    for (float at : {0.f, 0.5f, 1.f})
        animator->AddEvent("Banner", at, [this, at] { calls.push_back("at " + std::to_string(at).substr(0, 3)); });
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.0"}));
    // With the step before, this makes 0.25 s, the middle of the state.
    Step(FramesFor(0.25) - 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.0", "at 0.5"}));
    Step(FramesFor(0.25) + 20);  // held at its end: the end event does not repeat
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.0", "at 0.5", "at 1.0"}));

    // Playing the state it already holds starts a new pass, so the three events come again: 3 + 3
    // = 6.
    animator->Play("Banner");
    Step(FramesFor(0.5));
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(AnimatorTest, ALoopingStateCallsItsEventsOncePerPass) {
    animator->AddState("Glow", 0.5f, true);
    int count = 0;
    animator->AddEvent("Glow", 0.5f, [&count] { ++count; });
    // 1.5 s are three passes of 0.5 s. The normalized time counts them up to 3 and does not wrap
    // to 0.
    Step(FramesFor(1.5));
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(animator->normalizedTime(), 3, 1e-4f);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsThePass) {
    animator->AddState("Spin", 0.5f);
    animator->AddState("Reward", 1);
    animator->AddEvent("Spin", 0.5f, [this] {
        calls.push_back("StopStart");
        animator->Play("Reward");
    });
    // Due at 0.3 s, within the time stepped below, but by then Spin has been left at 0.25 s and
    // its remaining events are dropped.
    animator->AddEvent("Spin", 0.6f, [this] { calls.push_back("late"); });
    // An event at 0 is called for a state entered by Play from within another event too.
    animator->AddEvent("Reward", 0, [this] { calls.push_back("Reward"); });
    Step(FramesFor(0.5));
    EXPECT_EQ(calls, (std::vector<std::string>{"StopStart", "Reward"}));
    EXPECT_EQ(animator->currentStateName(), "Reward");
}

TEST_F(AnimatorTest, UnscaledModeRunsAtTimeScaleZero) {
    struct Case {
        AnimatorUpdateMode mode;
        bool ends;
    };
    for (Case c : {Case{AnimatorUpdateMode::UnscaledTime, true}, Case{AnimatorUpdateMode::Normal, false}}) {
        GameObject* popup = GameObject::Create("Popup");
        auto* popupAnimator = popup->AddComponent<Animator>();
        popupAnimator->updateMode = c.mode;
        popupAnimator->AddState("Open", 0.5f, false, "Idle");
        popupAnimator->AddState("Idle", 1, true);
        // Game time stands still from here, so only the animator on unscaled time can reach Idle.
        Time::SetTimeScale(0);
        Step(FramesFor(0.5));
        EXPECT_EQ(popupAnimator->currentStateName(), c.ends ? "Idle" : "Open");
        // The scale is shared by the whole engine and must be back at 1 before the next case.
        Time::SetTimeScale(1);
        GameObject::Destroy(popup);
        Step();
    }
}

TEST_F(AnimatorTest, TracksDriveAChildRectangleAndTheCanvasGroup) {
    GameObject* panel = GameObject::Create("Panel", nullptr, true);
    GameObject* icon = GameObject::Create("Icon", panel, true);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* panelAnimator = panel->AddComponent<Animator>();
    AnimatorState& open = panelAnimator->AddState("Open", 0.5f);
    // A track names the child it moves; an empty name means the animator's own object, here the
    // panel with its CanvasGroup.
    open.tracks.push_back({"Icon", AnimProperty::Position, {{0, {0, -100}}, {1, {0, 100}}}});
    open.tracks.push_back({"", AnimProperty::Alpha, {{0, {0}}, {0.5f, {1}}}});
    open.tracks.push_back({"Icon", AnimProperty::Scale, {{0, {0, 0}}, {1, {2, 2}}}});
    // Halfway through: y between -100 and 100 is 0 and the scale between 0 and 2 is 1. Alpha has
    // its last key at 0.5, so it is already 1 and holds that to the end.
    Step(FramesFor(0.25));
    auto* rect = dynamic_cast<RectTransform*>(icon->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->anchoredPosition.y, 0, 1e-3f);
    EXPECT_NEAR(rect->localScale.x, 1, 1e-4f);
    EXPECT_NEAR(group->alpha, 1, 1e-4f);
    Step(FramesFor(0.25));
    EXPECT_NEAR(rect->anchoredPosition.y, 100, 1e-3f);
    EXPECT_NEAR(group->alpha, 1, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStatesAreIgnored) {
    animator->AddState("Idle", 1, true);
    animator->Play("Close");
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->HasState("Close"));
    // A transition to a state that was never added must leave the animator where it is, even when
    // its trigger is set.
    animator->AddTransition(AnimatorTransition::OnTrigger("Idle", "Missing", "Go"));
    animator->SetTrigger("Go");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

}  // namespace
