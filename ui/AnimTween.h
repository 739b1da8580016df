#pragma once
// The motion of an interface element: it slides its rectangle in or out and fades its canvas group in or
// out, each tween as configured on the element (curve, wait, length, events). Code, scene bindings or the
// element's own enabling start them. All timing is real time, so elements move while a popup holds the
// game's time scale at 0. One tween runs at a time: starting any stops the one running.
//
// A tween raises its start event, puts the element at its start value, waits its delay, then steps once a
// frame until its progress reaches 1 (the first step in the frame it starts when there is no delay), puts
// the element at its end value a frame later, raises its complete event and shows the element, or hides
// it when set to hide on finishing.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/AnimTweenSettings.h"

class AnimTween final : public engine::Component {
public:
    using TweenEvent = AnimTweenEvent;

    AnimTweenSettings_Move moveIn{AnimTweenType::MOVE_IN};
    AnimTweenSettings_Move moveOut{AnimTweenType::MOVE_OUT};
    bool startAfterMoveIn = false;  // the move out follows a completed move in
    AnimTweenSettings_Fade fadeIn{AnimTweenType::FADE_IN};
    AnimTweenSettings_Fade fadeOut{AnimTweenType::FADE_OUT};
    bool startAfterFadeIn = false;  // the fade out follows a completed fade in
    engine::Ref<engine::RectTransform> _rt;            // found on the element when not set
    engine::Ref<engine::CanvasGroup> _canvasGroup;     // found on the element when not set

    // In: shows the element first. Out: on an element not shown in the hierarchy nothing happens (no
    // events, no change of position or alpha).
    void MoveIn();
    void MoveOut();
    void FadeIn();
    void FadeOut();
    // The same without the configured delay.
    void MoveIn_NoDelay();
    void MoveOut_NoDelay();
    void FadeIn_NoDelay();
    void FadeOut_NoDelay();

    engine::Routine Co_MoveIn(engine::AnimationCurve curve, engine::Vector2 from, engine::Vector2 to, float duration,
                              float delay, bool hideOnFinished, TweenEvent* startEvent, TweenEvent* completeEvent);
    engine::Routine Co_MoveOut(engine::AnimationCurve curve, engine::Vector2 from, engine::Vector2 to, float duration,
                               float delay, bool hideOnFinished, TweenEvent* startEvent, TweenEvent* completeEvent);
    engine::Routine Co_FadeIn(engine::AnimationCurve curve, float from, float to, float duration, float delay,
                              bool hideOnFinished, TweenEvent* startEvent, TweenEvent* completeEvent);
    engine::Routine Co_FadeOut(engine::AnimationCurve curve, float from, float to, float duration, float delay,
                               bool hideOnFinished, TweenEvent* startEvent, TweenEvent* completeEvent);

    void OnEnable() override;

private:
    // What comes after a completed tween: the flag that asks for it and the operation it runs.
    struct Follow {
        bool AnimTween::*flag = nullptr;
        void (AnimTween::*run)() = nullptr;
    };

    // Finds the targets and stops the running tween; false for an out tween on an element not shown.
    bool Prepare(bool showElement);
    void StartMove(AnimTweenSettings_Move& settings, bool in, float delay);
    void StartFade(AnimTweenSettings_Fade& settings, bool in, float delay);
    void Apply(engine::Vector2 position);
    void Apply(float alpha);
    template <class Value>
    engine::Routine Co_Tween(engine::AnimationCurve curve, Value from, Value to, float duration, float delay,
                             bool hideOnFinished, TweenEvent* startEvent, TweenEvent* completeEvent, Follow follow);
};
