/*
 * Checks the moves and fades of a UI element frame by frame: the value after each step, the start
 * and complete events, and whether the element ends shown or hidden. The fixture puts a popup with
 * a tween under a screen object and counts the events of all four tweens. A tween without a delay
 * makes its first step inside the call that starts it, so n frames later it stands at step n + 1
 * of 18, and its completion follows one frame after the last step. Tests that change the time
 * scale set it to 1 again at their end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestEngine.h"
#include "ui/AnimTween.h"

using namespace engine;

namespace {

// The curve expected of the moves: 0 at t = 0, 1 at t = 1, and flat at both ends. At t = 1/18 it
// is about 0.0089, so a move from -1000 to 0 stands near -991 after its first step.
float Ease(float t) { return 3 * t * t - 2 * t * t * t; }

// A 0.3 s tween steps over 18 frames of 1/60 s.
constexpr int kSteps = 18;

class AnimTweenTest : public EngineTest {
protected:
    void SetUp() override {
        Ui::Install();
        GameObject* screen = GameObject::Create("Screen", nullptr, true);
        element = GameObject::Create("Popup", screen, true);
        group = element->AddComponent<CanvasGroup>();
        tween = element->AddComponent<AnimTween>();
        rect = dynamic_cast<RectTransform*>(element->transform());
        Count(tween->moveIn, moveInCounts);
        Count(tween->moveOut, moveOutCounts);
        Count(tween->fadeIn, fadeInCounts);
        Count(tween->fadeOut, fadeOutCounts);
        Step();  // the frame clock runs: a tween started now steps by 1/60 s at once
    }

    struct Counts {
        int started = 0;
        int completed = 0;
    };
    // A template, so that it takes the settings of moves and fades alike. The listeners keep a
    // reference to the counts, which must therefore outlive the tween; as fixture members they do,
    // because TearDown ends the engine before they are destroyed.
    template <class Settings> static void Count(Settings& settings, Counts& counts) {
        settings.startEvent.AddListener([&counts] { ++counts.started; });
        settings.completeEvent.AddListener([&counts] { ++counts.completed; });
    }

    GameObject* element = nullptr;
    CanvasGroup* group = nullptr;
    AnimTween* tween = nullptr;
    RectTransform* rect = nullptr;
    Counts moveInCounts, moveOutCounts, fadeInCounts, fadeOutCounts;
};

// The parameter is the time scale. Expected values do not depend on it, so the same frames must
// pass at normal speed and with game time stopped.
class AnimTweenTimeScaleTest : public AnimTweenTest, public ::testing::WithParamInterface<float> {};

TEST_P(AnimTweenTimeScaleTest, AHiddenElementRisesFromBelowWithEaseInOutInRealTime) {
    Time::SetTimeScale(GetParam());
    element->SetActive(false);
    tween->moveIn.fromCurrentPosition = false;
    // A position that must not matter: with fromCurrentPosition off, the move starts at its
    // constant, -1000.
    rect->anchoredPosition = {0, 50};
    tween->MoveIn();
    EXPECT_TRUE(element->activeSelf());
    EXPECT_EQ(moveInCounts.started, 1);
    // The first step runs in the frame of the start.
    EXPECT_NEAR(rect->anchoredPosition.y, -1000 + 1000 * Ease(1.f / kSteps), 0.05f);
    // After pass k the tween has made k + 1 steps, so the last pass, k = 17, reaches 18/18 and the
    // position 0.
    for (int k = 1; k < kSteps; ++k) {
        Step();
        EXPECT_NEAR(rect->anchoredPosition.y, -1000 + 1000 * Ease(float(k + 1) / kSteps), 0.05f) << "frame " << k;
        EXPECT_EQ(rect->anchoredPosition.x, 0);
    }
    EXPECT_EQ(moveInCounts.completed, 0);  // the end is applied a frame after the step that reached it
    Step();
    EXPECT_EQ(moveInCounts.completed, 1);
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, 0));
    EXPECT_TRUE(element->activeSelf());
    // Extra frames, to show that neither event fires a second time.
    Step(10);
    EXPECT_EQ(moveInCounts.started, 1);
    EXPECT_EQ(moveInCounts.completed, 1);
    Time::SetTimeScale(1);
}

TEST_P(AnimTweenTimeScaleTest, AFadeInIsLinearInRealTime) {
    Time::SetTimeScale(GetParam());
    tween->FadeIn();
    EXPECT_NEAR(group->alpha, 1.f / kSteps, 1e-4f);
    // One step was made by the call itself; 8 more give 9/18, the middle of the fade.
    Step(kSteps / 2 - 1);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    // Nine frames reach the full alpha and the tenth applies the end.
    Step(kSteps / 2 + 1);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(fadeInCounts.completed, 1);
    Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AnimTweenTimeScaleTest, ::testing::Values(1.f, 0.f));

TEST_F(AnimTweenTest, TheDelayWaitsAtTheStartValueInRealTime) {
    Time::SetTimeScale(0);
    tween->moveIn.fromCurrentPosition = false;
    tween->moveIn.startDelay = 0.5f;
    tween->MoveIn();
    EXPECT_EQ(moveInCounts.started, 1);
    // The delay lasts 30 frames. After 29 the element still waits at -1000, and the 30th already
    // makes the first step.
    Step(FramesFor(0.5) - 1);
    EXPECT_EQ(rect->anchoredPosition.y, -1000);
    Step();
    EXPECT_NEAR(rect->anchoredPosition.y, -1000 + 1000 * Ease(1.f / kSteps), 0.05f);

    tween->MoveIn_NoDelay();  // the same slide, moving at once
    EXPECT_EQ(moveInCounts.started, 2);
    EXPECT_NEAR(rect->anchoredPosition.y, -1000 + 1000 * Ease(1.f / kSteps), 0.05f);
    // Seventeen frames finish the restarted move and one completes it. The move it replaced
    // started but never completes, hence two starts and one completion.
    Step(kSteps);
    EXPECT_EQ(moveInCounts.completed, 1);
    Time::SetTimeScale(1);
}

TEST_F(AnimTweenTest, HideOnFinishedHidesTheElementAtTheEnd) {
    tween->moveOut.hideOnFinished = true;
    rect->anchoredPosition = {30, 0};
    tween->MoveOut();  // from where it stands
    EXPECT_EQ(moveOutCounts.started, 1);
    // With the step made by MoveOut this is the 18th, so the target is reached, x included, while
    // the hiding still waits for the completion a frame later.
    Step(kSteps - 1);
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, -1000));
    EXPECT_TRUE(element->activeSelf());
    EXPECT_EQ(moveOutCounts.completed, 0);
    Step();
    EXPECT_EQ(moveOutCounts.completed, 1);
    EXPECT_FALSE(element->activeSelf());
}

TEST_F(AnimTweenTest, OutTweensOnAHiddenElementDoNothing) {
    element->SetActive(false);
    // This position and the alpha below are no tween's start or end value, so any step or jump
    // would show.
    rect->anchoredPosition = {5, 5};
    group->alpha = 0.4f;
    tween->MoveOut();
    tween->FadeOut_NoDelay();
    Step(kSteps + 1);
    // The counters only go up, so a sum of 0 means that each one is 0.
    EXPECT_EQ(moveOutCounts.started + fadeOutCounts.started + moveOutCounts.completed + fadeOutCounts.completed, 0);
    EXPECT_EQ(rect->anchoredPosition, Vector2(5, 5));
    EXPECT_EQ(group->alpha, 0.4f);
    EXPECT_FALSE(element->activeSelf());
}

TEST_F(AnimTweenTest, StartOnEnableRunsTheConfiguredTween) {
    element->SetActive(false);
    tween->moveOut.startOnEnable = true;
    element->SetActive(true);
    EXPECT_EQ(moveOutCounts.started, 1);
    // The move made its first step inside SetActive, so 18 frames cover the other 17 and the
    // completion.
    Step(kSteps);
    EXPECT_EQ(moveOutCounts.completed, 1);
    EXPECT_EQ(rect->anchoredPosition.y, -1000);
}

TEST_F(AnimTweenTest, AFadeStartedOnEnableStopsTheMoveWhereItStands) {
    element->SetActive(false);
    tween->moveIn.startOnEnable = true;
    tween->moveIn.fromCurrentPosition = false;
    tween->fadeIn.startOnEnable = true;
    element->SetActive(true);
    EXPECT_EQ(moveInCounts.started, 1);
    EXPECT_EQ(fadeInCounts.started, 1);
    // Both tweens start inside SetActive, and the move gets one step before the fade stops it, so
    // it stays near -991.
    const float stood = -1000 + 1000 * Ease(1.f / kSteps);
    // Five frames more than a tween needs, so a move still running would have ended and been
    // counted.
    Step(kSteps + 5);
    EXPECT_NEAR(rect->anchoredPosition.y, stood, 0.05f);
    EXPECT_EQ(moveInCounts.completed, 0);
    EXPECT_EQ(fadeInCounts.completed, 1);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(AnimTweenTest, AMoveInFollowedByItsMoveOutEndsHidden) {
    element->SetActive(false);
    tween->moveIn.fromCurrentPosition = false;
    tween->startAfterMoveIn = true;
    tween->moveOut.hideOnFinished = true;
    tween->MoveIn();
    Step(kSteps);
    EXPECT_EQ(moveInCounts.completed, 1);
    EXPECT_EQ(moveOutCounts.started, 1);
    EXPECT_TRUE(element->activeSelf());
    // The move out makes its first step in the frame that completes the move in, so another 18
    // frames are enough for its end and the hiding.
    Step(kSteps);
    EXPECT_EQ(moveOutCounts.completed, 1);
    EXPECT_EQ(rect->anchoredPosition.y, -1000);
    EXPECT_FALSE(element->activeSelf());
}

TEST_F(AnimTweenTest, AFadeOutDuringAFadeInStartsFromItsConstantUnlessToldOtherwise) {
    struct Case {
        bool fromCurrentAlpha;
        float expectedStart;
    };
    // In both rounds the fade in has reached 6/18 when it is cut off. The first step out then
    // gives 1 * 17/18, about 0.94, from the constant, or 6/18 * 17/18, about 0.31, from the
    // current alpha.
    for (Case c : {Case{false, 1.f}, Case{true, 6.f / kSteps}}) {
        tween->fadeOut.fromCurrentAlpha = c.fromCurrentAlpha;
        tween->FadeIn();
        Step(5);
        EXPECT_NEAR(group->alpha, 6.f / kSteps, 1e-4f);
        tween->FadeOut();
        // The start value, then the first step of the linear fade to 0.
        EXPECT_NEAR(group->alpha, c.expectedStart * (1 - 1.f / kSteps), 1e-4f);
        Step(kSteps);
        EXPECT_EQ(group->alpha, 0);
    }
    // Each fade out replaced a fade in that was still running, so over both rounds no fade in
    // completes.
    EXPECT_EQ(fadeInCounts.completed, 0);
    EXPECT_EQ(fadeOutCounts.completed, 2);
}

TEST_F(AnimTweenTest, DefaultsFollowTheTweenType) {
    EXPECT_EQ(tween->moveIn.fromConstPosition, Vector2(0, -1000));
    EXPECT_EQ(tween->moveIn.toPosition, Vector2(0, 0));
    EXPECT_EQ(tween->moveOut.fromConstPosition, Vector2(0, 0));
    EXPECT_EQ(tween->moveOut.toPosition, Vector2(0, -1000));
    // Moves start from the current position by default and fades from their constant, which is why
    // tests that need a move to start at -1000 switch this off.
    EXPECT_TRUE(tween->moveIn.fromCurrentPosition);
    EXPECT_FALSE(tween->fadeIn.fromCurrentAlpha);
    EXPECT_EQ(tween->fadeIn.fromConstAlpha, 0);
    EXPECT_EQ(tween->fadeIn.toAlpha, 1);
    EXPECT_EQ(tween->fadeOut.fromConstAlpha, 1);
    EXPECT_EQ(tween->fadeOut.toAlpha, 0);
    EXPECT_FLOAT_EQ(tween->moveIn.duration, 0.3f);
    EXPECT_EQ(tween->fadeOut.startDelay, 0);
}

}  // namespace
