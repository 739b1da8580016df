/*
 * Links awaiting coroutines into parent and child chains and keeps wait predicates in a per-thread
 * table under tickets. Awaiting a Routine jumps straight into the child, and the child's final
 * suspend jumps straight back to its parent, so a whole chain can advance within one resume by the
 * scheduler.
 */
#include "engine/core/Routine.h"

#include <unordered_map>

#include "engine/core/RoutineState.h"

namespace engine {

namespace {
struct ParkedPredicates {
    // Tickets start at 1 because 0 marks a moved-from wait, which has nothing to drop.
    std::uint64_t next = 1;
    std::unordered_map<std::uint64_t, std::function<bool()>> byTicket;
};
ParkedPredicates& Parked() {
    // The table is per thread, so a wait must be taken or dropped on the thread that parked it.
    thread_local ParkedPredicates parked;
    return parked;
}
}  // namespace

std::uint64_t PredicateWait::Park(std::function<bool()> predicate) {
    ParkedPredicates& parked = Parked();
    std::uint64_t t = parked.next++;
    parked.byTicket.emplace(t, std::move(predicate));
    return t;
}

void PredicateWait::Drop(std::uint64_t t) {
    if (t != 0) Parked().byTicket.erase(t);
}

// The ticket keeps its value, so the destructor's later Drop finds no entry and does nothing. A
// second Take returns an empty function.
std::function<bool()> PredicateWait::Take() {
    std::function<bool()> predicate;
    auto& byTicket = Parked().byTicket;
    if (auto it = byTicket.find(ticket); it != byTicket.end()) {
        predicate = std::move(it->second);
        byTicket.erase(it);
    }
    return predicate;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    p.done = true;
    if (Handle parent = p.parent) {
        // The awaiting routine goes on at once; its Routine temporary frees this frame afterwards.
        parent.promise().child = {};
        return parent;
    }
    // A root has no parent, so control returns to whoever called resume().
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(Handle self) noexcept {
    p.child = child;
    child.promise().parent = self;
    return child;  // the child starts now and runs to its first wait
}

// Rethrowing here lets the parent catch the child's error around its co_await.
void Routine::promise_type::ChildAwaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return {*this, child.handle};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool RoutineHandle::IsRunning() const { return state && !state->IsFinished(); }

void RoutineHandle::Stop() {
    if (state) state->Stop();
}

}  // namespace engine
