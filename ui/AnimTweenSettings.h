#pragma once
// The configured records of an interface element's tweens: a slide of its rectangle or a fade of its
// canvas group, each with its curve, wait, length, events and what happens when it is enabled or ends.
// The type picks the defaults: a move in rises from 1000 units below to its place, a move out sinks there,
// a fade in goes from clear to opaque and a fade out back.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

enum class AnimTweenType { MOVE_IN = 0, MOVE_OUT = 1, FADE_IN = 2, FADE_OUT = 3 };

// Raised when a tween starts and when it completes; listeners come from the scene or from code.
using AnimTweenEvent = engine::UiEvent<>;

struct AnimTweenSettings_Move {
    explicit AnimTweenSettings_Move(AnimTweenType type);

    bool startOnEnable = false;
    bool hideOnFinished = false;
    bool fromCurrentPosition = true;
    engine::Vector2 fromConstPosition;
    engine::Vector2 toPosition;
    engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float startDelay = 0;  // seconds of real time
    float duration = 0.3f;
    AnimTweenEvent startEvent;
    AnimTweenEvent completeEvent;
};

struct AnimTweenSettings_Fade {
    explicit AnimTweenSettings_Fade(AnimTweenType type);

    bool startOnEnable = false;
    bool hideOnFinished = false;
    bool fromCurrentAlpha = false;
    float fromConstAlpha = 0;
    float toAlpha = 1;
    engine::AnimationCurve ease = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float startDelay = 0;  // seconds of real time
    float duration = 0.3f;
    AnimTweenEvent startEvent;
    AnimTweenEvent completeEvent;
};
