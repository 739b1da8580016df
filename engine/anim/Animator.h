#pragma once
// Plays named states one at a time: the default state when enabled, then whatever transitions, state ends
// and Play calls lead to. Parameters (triggers and bools) are read once a frame in the animation pass,
// after the frame's updates and routines, so a trigger set anywhere in a frame acts in that frame.
// An object enabled again starts over in its default state with no triggers pending (bools are kept).
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimTicked.h"
#include "engine/anim/AnimatorState.h"

namespace engine {

class Animator final : public AnimTicked {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;
    std::string defaultState;  // empty: the first state added

    // States keep their place: the reference stays good while more states are added.
    AnimatorState& AddState(std::string name, float duration, bool loop = false, std::string next = {});
    AnimatorState* FindState(const std::string& name);
    bool HasState(const std::string& name) const;
    void AddTransition(AnimatorTransition transition);
    void AddEvent(const std::string& state, float normalizedTime, std::function<void()> callback);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;  // false when never set

    // Jumps to the state at once (an unknown name does nothing); its events from that time on are
    // called as the pass goes on, the ones at that very time included.
    void Play(const std::string& state, float normalizedTime = 0);

    // Empty when the animator has no state.
    std::string currentStateName() const;
    bool IsInState(const std::string& name) const { return currentStateName() == name; }
    // Progress of the present state: 0 at its start, 1 at its end (a looping state counts its passes on).
    float normalizedTime() const;

    void OnEnable() override;
    void Tick(float scaledDelta, float unscaledDelta) override;

private:
    int IndexOf(const std::string& name) const;
    int DefaultIndex() const;
    void Enter(int index, float normalizedTime);
    bool TakeTransition();
    bool ConditionHolds(const AnimatorTransition& transition) const;
    void Advance(float delta);
    // Calls the events of the present state in (from, to], or [from, to] on a pass's first step. False when
    // an event moved the animator to another pass.
    bool CallEvents(float from, float to);
    void ApplyTracks();

    std::deque<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::set<std::string> triggers;
    std::map<std::string, bool> bools;
    int current = -1;          // -1: the default state is entered at the first step
    float time = 0;            // normalised, passes included
    bool firstStep = true;     // the pass's events at its start time are still due
    unsigned passCount = 0;    // changes with every state entered, so events can tell they were overtaken
};

}  // namespace engine
