#pragma once
// Routines: timed sequences written as C++20 coroutines.
//
//   Routine Co_Blink(Image* image) {
//       for (int i = 0; i < 3; ++i) {
//           image->SetEnabled(false);
//           co_await WaitSeconds{0.2f};      // scaled game time: frozen while the time scale is 0
//           image->SetEnabled(true);
//           co_await WaitRealSeconds{0.2};   // real time: goes on at time scale 0
//       }
//       co_await WaitFrame{};                // the next frame, whatever the time scale
//       co_await WaitUntil{[&] { return ready; }};
//       co_await Co_Other();                 // runs another routine to its end, then goes on
//   }
//
// Rules: starting a routine (Component::StartCoroutine) runs it at once up to its first wait. Within a frame
// routines resume in the order they were started. A routine belongs to a component and stops when stopped by
// handle, when the component stops all its routines, or when the object is deactivated or destroyed; a stopped
// routine never resumes and its frame is freed. A routine that is never started is freed with its Routine.
// Waits are first checked in the frame after the one the routine waited in, so a routine started during
// a frame's updates or routines runs to its first wait at once and goes on from the next frame. An error
// escaping a routine ends that routine (and the routines awaiting it) and is logged.
// g++ 12 mishandles a temporary that owns something (a lambda capturing a shared_ptr or a string by value)
// written inside a co_await expression: it is destroyed twice. Name such a predicate before the wait
// (`auto isOpen = [door] {...}; co_await WaitUntil{isOpen};`); lambdas capturing by reference are safe inline.
// A routine written as a lambda takes what it uses as parameters, not captures: captures live in the
// lambda object, which is gone once the routine first waits; parameters are copied into the routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

namespace engine {

struct WaitFrame {};
struct WaitSeconds { float seconds; };        // scaled time
struct WaitRealSeconds { double seconds; };   // unscaled real time

// A predicate to wait on, checked once per frame. g++ 12 may copy the temporaries of a co_await
// expression bit for bit and destroy them more than once, so the wait holds only a ticket and the
// predicate itself is parked until the awaiting routine takes it; a wait that is never awaited drops it.
class PredicateWait {
public:
    template <class F>
        requires(!std::is_base_of_v<PredicateWait, std::remove_cvref_t<F>> && std::is_invocable_r_v<bool, F&>)
    PredicateWait(F&& predicate) : ticket(Park(std::function<bool()>(std::forward<F>(predicate)))) {}
    PredicateWait(PredicateWait&& o) noexcept : ticket(o.ticket) { o.ticket = 0; }
    PredicateWait& operator=(PredicateWait&&) = delete;
    ~PredicateWait() { Drop(ticket); }

    std::function<bool()> Take();

private:
    static std::uint64_t Park(std::function<bool()> predicate);
    static void Drop(std::uint64_t ticket);
    std::uint64_t ticket;
};
struct WaitUntil : PredicateWait { using PredicateWait::PredicateWait; };  // goes on once it holds
struct WaitWhile : PredicateWait { using PredicateWait::PredicateWait; };  // goes on once it fails

class RoutineState;  // the scheduler's record of one running routine

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for at the moment it is suspended.
    struct Until { std::function<bool()> predicate; };
    struct While { std::function<bool()> predicate; };
    using Wait = std::variant<std::monostate, WaitFrame, WaitSeconds, WaitRealSeconds, Until, While>;

    struct promise_type {
        Wait wait;
        Handle child;           // a nested routine this one waits on (co_await Routine)
        Handle parent;          // the routine that awaits this one
        bool done = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class W> struct WaitAwaiter {
            promise_type& p;
            W w;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) { p.wait = std::move(w); }
            void await_resume() const noexcept {}
        };
        WaitAwaiter<WaitFrame> await_transform(WaitFrame w) { return {*this, w}; }
        WaitAwaiter<WaitSeconds> await_transform(WaitSeconds w) { return {*this, w}; }
        WaitAwaiter<WaitRealSeconds> await_transform(WaitRealSeconds w) { return {*this, w}; }
        // The predicate moves into the promise at once, so no temporary of the expression owns it.
        struct PlacedAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        PlacedAwaiter await_transform(WaitUntil&& w) { wait = Until{w.Take()}; return {}; }
        PlacedAwaiter await_transform(WaitWhile&& w) { wait = While{w.Take()}; return {}; }
        struct ChildAwaiter {
            promise_type& p;
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            // An error that ended the child goes on in the parent, as a call's would.
            void await_resume() const;
        };
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { Handle h = handle; handle = {}; return h; }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Tells whether a started routine still runs, and stops it. Copies share the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    std::shared_ptr<RoutineState> state;
};

}  // namespace engine
