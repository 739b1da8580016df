#pragma once
// The scheduler's record of one started routine: its coroutine chain, its owner (held weakly), and what
// it waits for. Shared with RoutineHandle, so a handle outliving the engine stays safe to ask and stop.
#include <functional>
#include <memory>

#include "engine/core/Routine.h"

namespace engine {

class Component;

enum class RoutineWait : unsigned char { Frame, Seconds, RealSeconds, Until, While };

class RoutineState {
public:
    RoutineState(Routine::Handle root, Component* owner);
    ~RoutineState();
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;

    bool IsFinished() const { return finished; }
    // Ends the routine: its frames are freed now, or, when it is the one running, as soon as it
    // suspends. It never resumes.
    void Stop();

private:
    friend class RoutineScheduler;
    void Finish();

    Routine::Handle root;
    Component* owner;
    std::weak_ptr<bool> ownerToken;
    RoutineWait wait = RoutineWait::Frame;
    int waitFrame = 0;     // frame in which it suspended; waits are checked from the next one
    double deadline = 0;   // on the scaled or real time line, for the seconds waits
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;
};

}  // namespace engine
