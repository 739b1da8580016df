/*
 * Holds an animator's states, transitions and parameters, and moves it between states on request.
 * Triggers and bools are only recorded here and take effect when the frame step tests the
 * transitions, while Play changes the state at once. States are only ever appended, so an index
 * such as the present one stays good.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Math.h"

namespace engine {

AnimatorState& Animator::AddState(std::string name, float duration, bool loop, std::string next) {
    AnimatorState& state = states.emplace_back();
    state.name = std::move(name);
    state.duration = duration;
    state.loop = loop;
    state.next = std::move(next);
    return state;
}

int Animator::IndexOf(const std::string& name) const {
    // With two states of one name, the first added is found.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::DefaultIndex() const {
    if (states.empty()) return -1;
    // A default name that matches no state falls back to the first state, like an empty one.
    const int named = defaultState.empty() ? -1 : IndexOf(defaultState);
    return named >= 0 ? named : 0;
}

AnimatorState* Animator::FindState(const std::string& name) {
    const int index = IndexOf(name);
    return index >= 0 ? &states[index] : nullptr;
}

bool Animator::HasState(const std::string& name) const { return IndexOf(name) >= 0; }

void Animator::AddTransition(AnimatorTransition transition) { transitions.push_back(std::move(transition)); }

void Animator::AddEvent(const std::string& state, float normalizedTime, std::function<void()> callback) {
    // The state must exist already; an event for an unknown name is dropped.
    if (AnimatorState* found = FindState(state)) found->events.push_back({normalizedTime, std::move(callback)});
}

void Animator::SetTrigger(const std::string& name) { triggers.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers.erase(name); }
bool Animator::GetTrigger(const std::string& name) const { return triggers.contains(name); }
void Animator::SetBool(const std::string& name, bool value) { bools[name] = value; }

bool Animator::GetBool(const std::string& name) const {
    auto found = bools.find(name);
    return found != bools.end() && found->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const int index = IndexOf(state);
    if (index >= 0) Enter(index, Mathf::Clamp01(normalizedTime));
}

std::string Animator::currentStateName() const {
    // Before the first step this reports the state that step is going to enter.
    const int index = current >= 0 ? current : DefaultIndex();
    return index >= 0 ? states[index].name : std::string();
}

float Animator::normalizedTime() const { return current >= 0 ? time : 0.f; }

void Animator::OnEnable() {
    JoinAnimPass();
    current = -1;
    time = 0;
    triggers.clear();
}

void Animator::Enter(int index, float normalizedTime) {
    current = index;
    time = normalizedTime;
    firstStep = true;
    // Counting entries rather than comparing indices lets a callback that replays its own state be
    // noticed too.
    ++passCount;
}

}  // namespace engine
