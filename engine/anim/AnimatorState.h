#pragma once
// What an animator is made of: named states, each a timed pass that may drive properties and call back at
// given points, and the transitions between them on triggers and bools.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/KeyframeTrack.h"

namespace engine {

// A callback at a normalised time of a state (0 its start, 1 its end); called once each pass.
struct AnimationEvent {
    float normalizedTime = 0;
    std::function<void()> callback;
};

struct AnimatorState {
    std::string name;
    float duration = 1;  // seconds of one pass at speed 1; 0 ends the pass in its first frame
    bool loop = false;   // a looping state starts its next pass at once and never ends
    std::string next;    // entered when a pass of a state that does not loop ends; empty: it holds its end
    std::vector<KeyframeTrack> tracks;
    std::vector<AnimationEvent> events;
};

// Taken when its condition holds while the animator is in `from` (empty: in any state but `to` itself,
// unless a trigger asks for it). A trigger condition uses the trigger up; with both a trigger and a bool,
// both must hold.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;

    static AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger) {
        AnimatorTransition t;
        t.from = std::move(from);
        t.to = std::move(to);
        t.trigger = std::move(trigger);
        return t;
    }
    static AnimatorTransition OnBool(std::string from, std::string to, std::string name, bool value) {
        AnimatorTransition t;
        t.from = std::move(from);
        t.to = std::move(to);
        t.boolName = std::move(name);
        t.boolValue = value;
        return t;
    }
};

enum class AnimatorUpdateMode {
    Normal,        // scaled game time: stands still at time scale 0
    UnscaledTime,  // real time: popups animate while the game is paused
};

}  // namespace engine
