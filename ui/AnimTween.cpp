/*
 * Runs an element's slides and fades as coroutines. Each public call picks a settings record and
 * goes through StartMove or StartFade, where Prepare stops the running tween before the start
 * value is read and a new routine begins. The four Co_ wrappers share Co_Tween, which works on
 * positions and alphas alike through the overloads of Between and Apply, and may start the
 * matching out tween when an in tween completes.
 */
#include "ui/AnimTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// A tween of whole frames lands on its end (18 frames of 1/60 s make 0.3 s, not 0.99999 of it).
constexpr float kEndSlack = 1e-5f;

// Clamps the curve's output, not the progress: an ease that returns 1.2 midway still leaves the
// position at `to`.
engine::Vector2 Between(engine::Vector2 from, engine::Vector2 to, float t) {
    return engine::Vector2::Lerp(from, to, engine::Mathf::Clamp01(t));
}
float Between(float from, float to, float t) { return engine::Mathf::Lerp(from, to, t); }

}  // namespace

void AnimTween::MoveIn() { StartMove(moveIn, true, moveIn.startDelay); }
void AnimTween::MoveOut() { StartMove(moveOut, false, moveOut.startDelay); }
void AnimTween::FadeIn() { StartFade(fadeIn, true, fadeIn.startDelay); }
void AnimTween::FadeOut() { StartFade(fadeOut, false, fadeOut.startDelay); }
void AnimTween::MoveIn_NoDelay() { StartMove(moveIn, true, 0); }
void AnimTween::MoveOut_NoDelay() { StartMove(moveOut, false, 0); }
void AnimTween::FadeIn_NoDelay() { StartFade(fadeIn, true, 0); }
void AnimTween::FadeOut_NoDelay() { StartFade(fadeOut, false, 0); }

// In wins over out within each pair. The fade is asked for last, so when a move is also set to
// start, the fade's Prepare stops it.
void AnimTween::OnEnable() {
    if (moveIn.startOnEnable)
        MoveIn();
    else if (moveOut.startOnEnable)
        MoveOut();
    if (fadeIn.startOnEnable)
        FadeIn();
    else if (fadeOut.startOnEnable)
        FadeOut();
}

// The stop comes before the visibility test, so an out call on a hidden element still ends
// whatever was running.
bool AnimTween::Prepare(bool showElement) {
    if (!_rt.IsValid()) _rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!_canvasGroup.IsValid()) _canvasGroup = GetComponent<engine::CanvasGroup>();
    StopAllCoroutines();
    engine::GameObject* element = gameObject();
    // An out tween needs the parents shown too, while an in tween switches on only the element's
    // own flag.
    if (!showElement) return element->activeInHierarchy();
    if (!element->activeSelf()) {
        element->SetActive(true);
        // Showing the element may have started its own enable tweens; the one asked for now is the one that runs.
        StopAllCoroutines();
    }
    return true;
}

// The start position is read after Prepare, so a slide stopped at y = -500 can go on from there,
// over the full duration. Curve and numbers are passed by value, but the events by address, so the
// settings must outlive the routine.
void AnimTween::StartMove(AnimTweenSettings_Move& settings, bool in, float delay) {
    if (!Prepare(in)) return;
    const engine::Vector2 from =
        settings.fromCurrentPosition && _rt.IsValid() ? _rt->anchoredPosition : settings.fromConstPosition;
    StartCoroutine(in ? Co_MoveIn(settings.ease, from, settings.toPosition, settings.duration, delay,
                                  settings.hideOnFinished, &settings.startEvent, &settings.completeEvent)
                      : Co_MoveOut(settings.ease, from, settings.toPosition, settings.duration, delay,
                                   settings.hideOnFinished, &settings.startEvent, &settings.completeEvent));
}

void AnimTween::StartFade(AnimTweenSettings_Fade& settings, bool in, float delay) {
    if (!Prepare(in)) return;
    const float from = settings.fromCurrentAlpha && _canvasGroup.IsValid() ? _canvasGroup->alpha : settings.fromConstAlpha;
    StartCoroutine(in ? Co_FadeIn(settings.ease, from, settings.toAlpha, settings.duration, delay,
                                  settings.hideOnFinished, &settings.startEvent, &settings.completeEvent)
                      : Co_FadeOut(settings.ease, from, settings.toAlpha, settings.duration, delay,
                                   settings.hideOnFinished, &settings.startEvent, &settings.completeEvent));
}

// Without a rectangle nothing moves, yet the tween keeps its timing and still raises its events.
void AnimTween::Apply(engine::Vector2 position) {
    if (_rt.IsValid()) _rt->anchoredPosition = position;
}

void AnimTween::Apply(float alpha) {
    if (_canvasGroup.IsValid()) _canvasGroup->alpha = alpha;
}

engine::Routine AnimTween::Co_MoveIn(engine::AnimationCurve curve, engine::Vector2 from, engine::Vector2 to,
                                     float duration, float delay, bool hideOnFinished, TweenEvent* startEvent,
                                     TweenEvent* completeEvent) {
    // The follow-up is the plain MoveOut, so it waits moveOut's own delay. Out tweens pass an
    // empty Follow, which ends the chain.
    return Co_Tween(std::move(curve), from, to, duration, delay, hideOnFinished, startEvent, completeEvent,
                    {&AnimTween::startAfterMoveIn, &AnimTween::MoveOut});
}

engine::Routine AnimTween::Co_MoveOut(engine::AnimationCurve curve, engine::Vector2 from, engine::Vector2 to,
                                      float duration, float delay, bool hideOnFinished, TweenEvent* startEvent,
                                      TweenEvent* completeEvent) {
    return Co_Tween(std::move(curve), from, to, duration, delay, hideOnFinished, startEvent, completeEvent, {});
}

engine::Routine AnimTween::Co_FadeIn(engine::AnimationCurve curve, float from, float to, float duration, float delay,
                                     bool hideOnFinished, TweenEvent* startEvent, TweenEvent* completeEvent) {
    return Co_Tween(std::move(curve), from, to, duration, delay, hideOnFinished, startEvent, completeEvent,
                    {&AnimTween::startAfterFadeIn, &AnimTween::FadeOut});
}

engine::Routine AnimTween::Co_FadeOut(engine::AnimationCurve curve, float from, float to, float duration, float delay,
                                      bool hideOnFinished, TweenEvent* startEvent, TweenEvent* completeEvent) {
    return Co_Tween(std::move(curve), from, to, duration, delay, hideOnFinished, startEvent, completeEvent, {});
}

template <class Value>
engine::Routine AnimTween::Co_Tween(engine::AnimationCurve curve, Value from, Value to, float duration, float delay,
                                    bool hideOnFinished, TweenEvent* startEvent, TweenEvent* completeEvent,
                                    Follow follow) {
    if (startEvent) startEvent->Invoke();
    // Applied before the delay, so the element waits at its start value and not where it was.
    Apply(from);
    float t = 0;
    const float k = duration > 0 ? 1 / duration : 0;
    if (delay > 0) co_await engine::WaitRealSeconds{delay};
    // Progress grows by frame time over duration: at 0.3 s, a 0.1 s frame adds a third, and a 0.5
    // s frame would give 1.67, cut to 1.
    while (t < 1) {
        // A tween of no length is at its end on its first step.
        t = duration > 0 ? std::min(1.f, t + engine::Time::unscaledDeltaTime() * k) : 1.f;
        // Without this, a sum that rounds to just under 1 would cost one more frame.
        if (t >= 1 - kEndSlack) t = 1;
        Apply(Between(from, to, curve.Evaluate(t)));
        co_await engine::WaitFrame{};
    }
    // The curve need not end at 1, so the exact end value is set here.
    Apply(to);
    if (completeEvent) completeEvent->Invoke();
    gameObject()->SetActive(!hideOnFinished);
    // The flag is read now, so a change made during the tween counts. This stays last because the
    // follow-up's Prepare stops this component's coroutines. If hideOnFinished has just hidden the
    // element, Prepare refuses the out tween.
    if (follow.flag && this->*follow.flag) (this->*follow.run)();
}
