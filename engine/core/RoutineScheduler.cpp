/*
 * Drives started routines from wait to wait. Add puts a record into order, and Run resumes the
 * innermost coroutine of its chain, then turns what the chain now waits for into a wait kind with
 * a deadline or predicate. ResumeAll tests those records against the shared TimeState and runs the
 * ones that are due. Finished records may stay in order until Compact removes them, so loops over
 * order must check the finished flag.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"

namespace engine {

namespace {

// Waits measured in float seconds land on the frame they name (0.2 s is 12 frames, not 13).
constexpr double kTimeSlack = 1e-5;

// Outer routines of a chain are suspended on their child; only the innermost one sits at a wait
// that the scheduler may resume.
Routine::Handle Innermost(Routine::Handle h) {
    while (Routine::Handle child = h.promise().child) h = child;
    return h;
}

std::string OwnerName(const Component* owner) {
    if (owner && owner->gameObject()) return owner->gameObject()->name;
    return "(no owner)";
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

std::shared_ptr<RoutineState> RoutineScheduler::Add(Routine routine, Component* owner) {
    if (!routine.Valid()) return nullptr;
    auto state = std::make_shared<RoutineState>(routine.Release(), owner);
    order.push_back(state);
    return state;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine routine, Component* owner) {
    auto state = Add(std::move(routine), owner);
    if (state) Run(*state);
    return state;
}

void RoutineScheduler::Run(RoutineState& state) {
    if (state.finished || !state.root) return;
    Routine::Handle leaf = Innermost(state.root);
    // While this is set, Stop only marks the record, so the frame is not destroyed under the
    // executing coroutine.
    state.running = true;
    leaf.resume();
    state.running = false;
    if (state.finished) {  // stopped while it ran: by itself, its owner's end, or another routine
        state.Finish();
        return;
    }
    if (state.root.done()) {
        // A child's error reaches the root only if no awaiting routine caught it on the way up.
        if (std::exception_ptr error = state.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("Routine of " + OwnerName(state.owner) + " ended by an error: " + e.what());
            } catch (...) {
                Log::Error("Routine of " + OwnerName(state.owner) + " ended by an unknown error");
            }
        }
        state.Finish();
        return;
    }
    // The resume may have entered a child or returned to a parent, so the leaf is looked up again.
    // If A has just awaited B, the leaf was A before and is B now.
    leaf = Innermost(state.root);
    Routine::Wait& wait = leaf.promise().wait;
    state.waitFrame = time.frameCount;
    // The case numbers are positions in Routine::Wait, so reordering that variant means changing
    // them too. WaitFrame, at 1, falls to the default.
    switch (wait.index()) {
        case 2:
            state.wait = RoutineWait::Seconds;
            // At time 3.0 a wait of 0.5 gives deadline 3.5. Scaled time stands still at time scale
            // 0, and so does this wait.
            state.deadline = time.time + std::get<WaitSeconds>(wait).seconds;
            break;
        case 3:
            state.wait = RoutineWait::RealSeconds;
            state.deadline = time.unscaledTime + std::get<WaitRealSeconds>(wait).seconds;
            break;
        case 4:
            state.wait = RoutineWait::Until;
            state.predicate = std::move(std::get<Routine::Until>(wait).predicate);
            wait = std::monostate{};
            break;
        case 5:
            state.wait = RoutineWait::While;
            state.predicate = std::move(std::get<Routine::While>(wait).predicate);
            wait = std::monostate{};
            break;
        default:
            state.wait = RoutineWait::Frame;
            break;
    }
}

bool RoutineScheduler::WaitIsOver(RoutineState& state) const {
    // A wait begun in frame 10 is first tested in frame 11, even when its time is zero or its
    // predicate already holds.
    if (state.waitFrame >= time.frameCount) return false;
    switch (state.wait) {
        case RoutineWait::Frame: return true;
        case RoutineWait::Seconds: return time.time + kTimeSlack >= state.deadline;
        case RoutineWait::RealSeconds: return time.unscaledTime + kTimeSlack >= state.deadline;
        // An empty predicate counts as over, so the routine goes on instead of waiting forever.
        case RoutineWait::Until: return !state.predicate || state.predicate();
        case RoutineWait::While: return !state.predicate || !state.predicate();
    }
    return true;
}

void RoutineScheduler::ResumeAll() {
    // Routines started during this pass wait in the frame they started in, so the count at the start of
    // the pass is all that can resume now.
    const std::size_t count = order.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Starting a routine may reallocate order, but this points to the record on the heap, not
        // to a slot of the vector.
        RoutineState* state = order[i].get();
        if (state->finished) continue;
        if (state->owner) {
            // The token is tested before the owner is touched, because the raw owner pointer may
            // dangle once the token has expired or been set.
            auto token = state->ownerToken.lock();
            if (!token || *token || state->owner->IsDestroyRequested()) {  // a gone owner never resumes
                state->Finish();
                continue;
            }
        }
        bool over = false;
        try {
            over = WaitIsOver(*state);
        } catch (const std::exception& e) {
            Log::Error("Routine wait of " + OwnerName(state->owner) + " failed: " + e.what());
            state->Finish();
            continue;
        }
        if (over) Run(*state);
    }
    Compact();
}

// Closes the gaps in place and keeps the start order. With A, finished B and C, A stays in slot 0,
// C moves to slot 1 and the size becomes 2.
void RoutineScheduler::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!order[i]->finished) {
            if (kept != i) order[kept] = std::move(order[i]);
            ++kept;
        }
    order.resize(kept);
}

void RoutineScheduler::StopAll() {
    // Freeing a frame may run destructors that start or stop routines; take the list first.
    auto all = std::move(order);
    order.clear();
    for (auto& state : all) state->Stop();
    all.clear();
    // Routines started by those destructors went into the emptied list, so it repeats until a pass
    // leaves none.
    if (!order.empty()) StopAll();
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (const auto& state : order) n += state->finished ? 0 : 1;
    return n;
}

}  // namespace engine
