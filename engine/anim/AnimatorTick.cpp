// The animator's frame step: transitions, then the present state's progress with its events and tracks.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// A pass of whole frames lands on its end (30 frames of 1/60 s make a 0.5 s pass, not 0.99999).
constexpr float kEndSlack = 1e-5f;

}  // namespace

void Animator::Tick(float scaledDelta, float unscaledDelta) {
    if (states.empty()) return;
    if (current < 0) Enter(DefaultIndex(), 0);
    TakeTransition();
    Advance((updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta) * speed);
}

bool Animator::ConditionHolds(const AnimatorTransition& transition) const {
    if (transition.trigger.empty() && transition.boolName.empty()) return false;
    if (!transition.trigger.empty() && !GetTrigger(transition.trigger)) return false;
    if (!transition.boolName.empty() && GetBool(transition.boolName) != transition.boolValue) return false;
    return true;
}

bool Animator::TakeTransition() {
    const std::string& here = states[current].name;
    for (const AnimatorTransition& transition : transitions) {
        if (transition.from.empty()) {
            // From any state: a bool that holds would otherwise restart its target every frame.
            if (transition.to == here && transition.trigger.empty()) continue;
        } else if (transition.from != here) {
            continue;
        }
        const int target = IndexOf(transition.to);
        if (target < 0 || !ConditionHolds(transition)) continue;
        if (!transition.trigger.empty()) triggers.erase(transition.trigger);
        Enter(target, 0);
        return true;
    }
    return false;
}

void Animator::Advance(float delta) {
    const AnimatorState& state = states[current];
    const float step = state.duration > 0 ? delta / state.duration : 1.f;
    if (!state.loop) {
        const float from = time;
        float to = std::fmin(1.f, time + step);
        if (to >= 1 - kEndSlack) to = 1;
        time = to;
        ApplyTracks();
        if (!CallEvents(from, to)) return;
        if (to >= 1 && !state.next.empty())
            if (const int next = IndexOf(state.next); next >= 0) Enter(next, 0);
        return;
    }
    const float passStart = std::floor(time);
    float from = time - passStart;
    float to = from + step;
    time += step;
    if (std::fabs(time - std::round(time)) < kEndSlack) time = std::round(time);
    ApplyTracks();
    while (to >= 1 - kEndSlack) {
        if (!CallEvents(from, 1)) return;
        firstStep = true;  // the next pass's start events are due
        from = 0;
        to -= 1;
    }
    CallEvents(from, std::fmax(0.f, to));
}

bool Animator::CallEvents(float from, float to) {
    const unsigned pass = passCount;
    const int index = current;
    const bool inclusive = firstStep;
    firstStep = false;
    for (size_t i = 0; i < states[index].events.size(); ++i) {
        const AnimationEvent& event = states[index].events[i];
        const float at = event.normalizedTime;
        if (!(inclusive ? at >= from : at > from) || at > to) continue;
        // A callback may add events or play another state; call a copy and stop once overtaken.
        const std::function<void()> callback = event.callback;
        if (callback) callback();
        if (passCount != pass) return false;
    }
    return true;
}

void Animator::ApplyTracks() {
    const AnimatorState& state = states[current];
    if (state.tracks.empty() || !gameObject()) return;
    const float at = state.loop ? time - std::floor(time) : time;
    for (const KeyframeTrack& track : state.tracks) track.Apply(*gameObject(), at);
}

}  // namespace engine
