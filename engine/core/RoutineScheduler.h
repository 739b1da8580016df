#pragma once
// Runs the routines of one Engine: once at start up to their first wait, then once per frame (stage 6)
// in the order they were started.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineState.h"

namespace engine {

class Component;
struct TimeState;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine into the run order (not yet run); nullptr for an empty Routine.
    std::shared_ptr<RoutineState> Add(Routine routine, Component* owner);
    // Runs a just-added routine up to its first wait.
    void RunFirst(RoutineState& state) { Run(state); }
    // Convenience for engine services that own their routines: Add then RunFirst.
    std::shared_ptr<RoutineState> Start(Routine routine, Component* owner = nullptr);

    // Resumes every routine whose wait is over, in start order.
    void ResumeAll();
    // Stops and frees every routine (engine teardown).
    void StopAll();
    std::size_t RunningCount() const;

private:
    void Run(RoutineState& state);
    bool WaitIsOver(RoutineState& state) const;
    void Compact();

    const TimeState& time;
    std::vector<std::shared_ptr<RoutineState>> order;
};

}  // namespace engine
