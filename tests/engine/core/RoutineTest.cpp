/*
 * Checks the coroutines that components run: when they start and resume, in what order, and how
 * they end. Starting a routine runs it at once up to its first wait; stepping a frame then resumes
 * those whose wait is over. Routines write into a string trace that the fixture shares with its
 * runner components, and the tests compare it with the expected order. Guards inside routine
 * bodies count freed frames, so that stopping, destruction and errors can be checked for leaks as
 * well as for silence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Counts the coroutine frames freed: a local of the routine body goes with its frame.
struct FrameGuard {
    // Points to a counter in the test, which must outlive the routine's frame because the
    // destructor writes through it.
    int* freed;
    ~FrameGuard() { ++*freed; }
};

// `trace` has to be set before anything is noted, since Note writes through it unchecked; the
// tests set it right after adding the component.
struct Runner final : Component {
    std::vector<std::string>* trace = nullptr;
    // Lets a routine reach its own handle, so that it can stop itself from inside its body.
    RoutineHandle self;
    std::function<void()> onUpdate;

    void Note(const std::string& s) { trace->push_back(s); }
    void Update() override {
        if (onUpdate) onUpdate();
    }

    // The tag is taken by value, so the copy lives in the coroutine's frame. A reference to the
    // caller's temporary string would dangle after the first wait. The loop has no exit, so the
    // guard goes only when the routine is stopped or torn down.
    Routine Co_Ticker(std::string tag, int* freed = nullptr) {
        std::unique_ptr<FrameGuard> guard;
        if (freed) guard.reset(new FrameGuard{freed});
        for (;;) {
            Note(tag);
            co_await WaitFrame{};
        }
    }
    // There is no wait here; co_return alone makes this a coroutine.
    Routine Co_Once(std::string tag) {
        Note(tag);
        co_return;
    }
};

class RoutineTest : public EngineTest {
protected:
    std::vector<std::string> trace;
    GameObject* object = nullptr;
    Runner* runner = nullptr;

    RoutineTest() {
        object = GameObject::Create("Runner");
        runner = object->AddComponent<Runner>();
        runner->trace = &trace;
    }
    // Hands over the entries so far and leaves the trace empty, so the next comparison sees only
    // what came after.
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
    void Note(const std::string& s) { trace.push_back(s); }
    using Strings = std::vector<std::string>;
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnceThenOncePerFrame) {
    RoutineHandle h = runner->StartCoroutine(runner->Co_Ticker("t"));
    EXPECT_EQ(TakeTrace(), Strings{"t"});
    EXPECT_TRUE(h.IsRunning());
    Step(3);
    // Three frames give three more entries; the one from the start was already taken.
    EXPECT_EQ(TakeTrace(), (Strings{"t", "t", "t"}));
}

TEST_F(RoutineTest, ARoutineThatNeverWaitsEndsInsideStart) {
    RoutineHandle h = runner->StartCoroutine(runner->Co_Once("done"));
    EXPECT_EQ(TakeTrace(), Strings{"done"});
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAndLateStartersWaitForTheNextFrame) {
    runner->StartCoroutine(runner->Co_Ticker("1"));
    // Coroutine lambdas take what they use as parameters: captures live in the lambda object, which is
    // gone once the routine first waits.
    runner->StartCoroutine([](Runner* r) -> Routine {
        for (int frame = 0;; ++frame) {
            r->Note("2");
            // Frame 0 runs inside StartCoroutine and frame 1 in the first step below, so routine 3
            // starts in the step that also starts U.
            if (frame == 2) r->StartCoroutine(r->Co_Ticker("3"));  // during routine processing
            co_await WaitFrame{};
        }
    }(runner));
    auto* other = GameObject::Create("Other")->AddComponent<Runner>();
    other->trace = &trace;
    Step(1);  // the update of frame 1 starts a routine, which must not run again in this frame's routines
    other->onUpdate = [other] {
        other->StartCoroutine(other->Co_Ticker("U"));
        other->onUpdate = nullptr;
    };
    TakeTrace();

    Step(1);
    // U runs first because updates come before routines. U and 3 each appear once: a routine
    // started during the frame is not resumed again in it.
    EXPECT_EQ(TakeTrace(), (Strings{"U", "1", "2", "3"}));
    Step(1);
    // From here on the order is that of starting: U started in the update, before 3 was started by
    // routine 2.
    EXPECT_EQ(TakeTrace(), (Strings{"1", "2", "U", "3"}));
}

TEST_F(RoutineTest, EachWaitFollowsItsOwnClock) {
    struct Case {
        const char* name;
        std::function<Routine(Runner*)> make;
        float timeScale;
        int framesToResume;  // -1: still waiting after 120 frames
    };
    // A step is 1/60 s, so 0.5 s takes 30 frames, or 60 at half speed. The real-time waits ignore
    // the scale: 0.25 s takes 15 frames even at scale 0. A wait for 0.2 s must end on frame 12
    // exactly, not a frame late through rounding.
    const std::vector<Case> cases = {
        {"frame", [](Runner* r) -> Routine { co_await WaitFrame{}; r->Note("x"); }, 1, 1},
        {"frame at scale 0", [](Runner* r) -> Routine { co_await WaitFrame{}; r->Note("x"); }, 0, 1},
        {"seconds", [](Runner* r) -> Routine { co_await WaitSeconds{0.5f}; r->Note("x"); }, 1, 30},
        {"seconds 0.2", [](Runner* r) -> Routine { co_await WaitSeconds{0.2f}; r->Note("x"); }, 1, 12},
        {"seconds at half speed", [](Runner* r) -> Routine { co_await WaitSeconds{0.5f}; r->Note("x"); }, 0.5f, 60},
        {"seconds at scale 0", [](Runner* r) -> Routine { co_await WaitSeconds{0.5f}; r->Note("x"); }, 0, -1},
        {"real seconds", [](Runner* r) -> Routine { co_await WaitRealSeconds{0.25}; r->Note("x"); }, 1, 15},
        {"real seconds at scale 0", [](Runner* r) -> Routine { co_await WaitRealSeconds{0.25}; r->Note("x"); }, 0, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, since the scale of the previous one would otherwise carry over.
        Time::SetTimeScale(c.timeScale);
        trace.clear();
        runner->StartCoroutine(c.make(runner));
        int frames = 0;
        while (trace.empty() && frames < 120) {
            Step(1);
            ++frames;
        }
        EXPECT_EQ(trace.empty() ? -1 : frames, c.framesToResume);
        // The wait at scale 0 is still pending here and would write into the trace of a later case
        // once time moves again.
        runner->StopAllCoroutines();
    }
}

TEST_F(RoutineTest, ScaledWaitFreezesWhileTheTimeScaleIsZeroAndGoesOnAfter) {
    Time::SetTimeScale(1);
    runner->StartCoroutine([](Runner* r) -> Routine {
        co_await WaitSeconds{0.5f};
        r->Note("x");
    }(runner));
    Step(15);  // half of the wait
    Time::SetTimeScale(0);
    Step(100);
    EXPECT_TRUE(trace.empty());
    Time::SetTimeScale(1);
    // 15 frames before the freeze and 14 now make 29 of the 30 needed; the 100 frozen frames count
    // for nothing. The next step completes the wait.
    Step(14);
    EXPECT_TRUE(trace.empty());
    Step(1);
    EXPECT_EQ(trace, Strings{"x"});
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileAreCheckedOncePerFrame) {
    int untilChecks = 0, whileChecks = 0;
    bool open = false;
    runner->StartCoroutine([](Runner* r, int* checks, bool* isOpen) -> Routine {
        // The predicate copies the pointers, not the values, so it sees `open` change and counts
        // into the test's own variables.
        co_await WaitUntil{[=] { ++*checks; return *isOpen; }};
        r->Note("until");
    }(runner, &untilChecks, &open));
    runner->StartCoroutine([](Runner* r, int* checks, bool* isOpen) -> Routine {
        co_await WaitWhile{[=] { ++*checks; return !*isOpen; }};
        r->Note("while");
    }(runner, &whileChecks, &open));
    Step(5);
    // Five checks for five steps: the predicate is not asked when the wait begins, but first in
    // the following frame.
    EXPECT_EQ(untilChecks, 5);
    EXPECT_EQ(whileChecks, 5);
    EXPECT_TRUE(trace.empty());
    open = true;
    Step(1);
    EXPECT_EQ(trace, (Strings{"until", "while"}));
    Step(3);
    // The sixth check ended the wait, so the three later steps ask no more.
    EXPECT_EQ(untilChecks, 6);
}

TEST_F(RoutineTest, AwaitedChildStartsAtOnceAndTheParentGoesOnWhenItEnds) {
    // Being static, it can be named in the parent's lambda without a capture.
    static auto child = [](Runner* r) -> Routine {
        r->Note("child start");
        co_await WaitFrame{};
        r->Note("child middle");
        co_await WaitFrame{};
        r->Note("child end");
    };
    RoutineHandle h = runner->StartCoroutine([](Runner* r) -> Routine {
        r->Note("parent start");
        co_await child(r);
        r->Note("parent after child");
        co_await WaitFrame{};
        r->Note("parent end");
    }(runner));
    EXPECT_EQ(TakeTrace(), (Strings{"parent start", "child start"}));
    Step(1);
    EXPECT_EQ(TakeTrace(), Strings{"child middle"});
    Step(1);
    // The parent goes on in the very frame in which the child ends, without losing one in between.
    EXPECT_EQ(TakeTrace(), (Strings{"child end", "parent after child"}));
    EXPECT_TRUE(h.IsRunning());
    Step(1);
    EXPECT_EQ(TakeTrace(), Strings{"parent end"});
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, AChildThatNeverWaitsLetsTheParentGoOnAtOnce) {
    runner->StartCoroutine([](Runner* r) -> Routine {
        co_await r->Co_Once("child");
        r->Note("parent");
        co_await WaitFrame{};
    }(runner));
    // Both entries are there before any step, so awaiting a child that finishes at once costs no
    // frame.
    EXPECT_EQ(TakeTrace(), (Strings{"child", "parent"}));
}

TEST_F(RoutineTest, EveryWayOfStoppingEndsTheRoutineAndFreesItsFrames) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Runner*, RoutineHandle&)> stop;
    };
    const std::vector<Case> cases = {
        {"handle", [](GameObject*, Runner*, RoutineHandle& h) { h.Stop(); }},
        {"StopCoroutine", [](GameObject*, Runner* r, RoutineHandle& h) { r->StopCoroutine(h); }},
        {"StopAllCoroutines", [](GameObject*, Runner* r, RoutineHandle&) { r->StopAllCoroutines(); }},
        {"deactivation", [](GameObject* o, Runner*, RoutineHandle&) { o->SetActive(false); }},
        {"ancestor deactivation", [](GameObject* o, Runner*, RoutineHandle&) { o->parent()->SetActive(false); }},
        {"destruction", [](GameObject* o, Runner*, RoutineHandle&) { GameObject::Destroy(o); }},
        {"component destruction", [](GameObject*, Runner* r, RoutineHandle&) { GameObject::Destroy(r); }},
        {"immediate destruction", [](GameObject* o, Runner*, RoutineHandle&) { GameObject::DestroyImmediate(o); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra parent gives the ancestor case something to deactivate, and lets each case
        // clean up even when its own object is already gone.
        GameObject* holder = GameObject::Create("Holder");
        object = GameObject::Create("Runner", holder);
        runner = object->AddComponent<Runner>();
        runner->trace = &trace;
        int freed = 0;
        RoutineHandle h = runner->StartCoroutine(runner->Co_Ticker("t", &freed));
        // Brings the routine to a wait after a resume, so that the stop meets a suspended frame.
        Step(1);
        trace.clear();
        c.stop(object, runner, h);
        // The handle must report the end right after the stop, whichever way it came about.
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(freed, 1);  // at once, not at the end of the frame
        // Further frames must neither resume the routine nor free its frame a second time.
        Step(3);
        EXPECT_TRUE(trace.empty());
        EXPECT_EQ(freed, 1);
        GameObject::DestroyImmediate(holder);
    }
}

TEST_F(RoutineTest, StoppingARoutineAwaitingAChildFreesBoth) {
    int freed = 0;
    RoutineHandle h = runner->StartCoroutine([](Runner* r, int* freedCount) -> Routine {
        FrameGuard guard{freedCount};
        co_await r->Co_Ticker("child", freedCount);
    }(runner, &freed));
    Step(2);
    h.Stop();
    // One for the parent's guard and one for the child's: stopping the outer routine also frees
    // the one it awaits.
    EXPECT_EQ(freed, 2);
    Step(2);
    // One entry from the start and one for each of the two steps before the stop; the last two
    // steps add none.
    EXPECT_EQ(trace, (Strings{"child", "child", "child"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    object->SetActive(false);
    int freed = 0;
    RoutineHandle h = runner->StartCoroutine(runner->Co_Ticker("t", &freed));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(freed, 0);  // never started: its body never ran, so not even the guard was made
    // Switching the object on later must not revive the routine that was refused.
    object->SetActive(true);
    Step(2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineTest, ARoutineMayStopItselfMidRun) {
    int freed = 0;
    runner->self = runner->StartCoroutine([](Runner* r, int* freedCount) -> Routine {
        FrameGuard guard{freedCount};
        // This wait is needed: `self` is assigned only after StartCoroutine returns, so a stop
        // before it would act on an empty handle.
        co_await WaitFrame{};
        r->Note("before stop");
        r->self.Stop();
        EXPECT_EQ(*freedCount, 0);  // its own frame cannot go while it runs
        r->Note("rest of the step");
        // The stop takes hold here: the routine is not resumed from this wait, and its frame is
        // freed.
        co_await WaitFrame{};
        r->Note("never");
    }(runner, &freed));
    Step(3);
    EXPECT_EQ(trace, (Strings{"before stop", "rest of the step"}));
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(runner->self.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayEndItsOwner) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> end;
    };
    const std::vector<Case> cases = {
        {"destroy", [](GameObject* o) { GameObject::Destroy(o); }},
        {"deactivate", [](GameObject* o) { o->SetActive(false); }},
        {"stop all", [](GameObject* o) { o->GetComponent<Runner>()->StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        object = GameObject::Create("Runner");
        runner = object->AddComponent<Runner>();
        runner->trace = &trace;
        trace.clear();
        int freed = 0;
        Ref<GameObject> ref(object);
        // `end` is a parameter so that the function lives in the frame and can still be called
        // after the first wait.
        RoutineHandle h = runner->StartCoroutine([](Runner* r, int* freedCount, std::function<void(GameObject*)> end) -> Routine {
            FrameGuard guard{freedCount};
            co_await WaitFrame{};
            // Ending the owner does not cut the step short: "after" is still noted, and the
            // routine ends at its next wait.
            end(r->gameObject());
            r->Note("after");
            co_await WaitFrame{};
            r->Note("never");
        }(runner, &freed, c.end));
        Step(3);
        EXPECT_EQ(trace, Strings{"after"});
        EXPECT_EQ(freed, 1);
        EXPECT_FALSE(h.IsRunning());
    }
}

TEST_F(RoutineTest, RoutinesMayCreateAndDestroyObjects) {
    Ref<GameObject> made;
    runner->StartCoroutine([](Runner* r, Ref<GameObject>* spark) -> Routine {
        *spark = GameObject::Create("Spark");
        (*spark)->AddComponent<Runner>()->trace = r->trace;
        co_await WaitFrame{};
        GameObject::Destroy(spark->Get());
        co_await WaitFrame{};
        r->Note("done");
    }(runner, &made));
    // The object was created before the first wait, hence already inside StartCoroutine.
    EXPECT_TRUE(made.IsValid());
    Step(1);
    // Destroyed during the step, the object is gone by the time the step returns, and the
    // reference notices.
    EXPECT_FALSE(made.IsValid());
    Step(1);
    EXPECT_EQ(trace, Strings{"done"});
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsRoutineAndIsLogged) {
    runner->StartCoroutine(runner->Co_Ticker("other"));
    RoutineHandle failing = runner->StartCoroutine([]() -> Routine {
        co_await WaitFrame{};
        throw std::runtime_error("bubble lost");
    }());
    Step(3);
    EXPECT_FALSE(failing.IsRunning());
    // One entry from the start and one for each of three frames: the failure next to it cost the
    // ticker nothing.
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "bubble lost"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST_F(RoutineTest, AChildErrorReachesTheParentLikeACallsWould) {
    // Static for the same reason as any name used in a lambda without captures: both parents below
    // await it.
    static auto failingChild = []() -> Routine {
        co_await WaitFrame{};
        throw std::runtime_error("child broke");
    };
    RoutineHandle uncaught = runner->StartCoroutine([](Runner* r) -> Routine {
        co_await failingChild();
        r->Note("not reached");
    }(runner));
    // Unlike the first parent, this one catches the exception at its co_await and then keeps
    // running as an ordinary routine.
    runner->StartCoroutine([](Runner* r) -> Routine {
        try {
            co_await failingChild();
        } catch (const std::runtime_error&) {
            r->Note("caught");
        }
        co_await WaitFrame{};
        r->Note("went on");
    }(runner));
    Step(2);
    EXPECT_EQ(trace, (Strings{"caught", "went on"}));
    EXPECT_FALSE(uncaught.IsRunning());
    // The child fails twice, but only the error that left its outermost routine is logged; the
    // caught one is not.
    EXPECT_EQ(Log::Count(LogLevel::Error, "child broke"), 1);
}

TEST_F(RoutineTest, AStoppedWaitReleasesWhatItsPredicateHeld) {
    auto held = std::make_shared<int>(0);
    RoutineHandle h = runner->StartCoroutine([](std::shared_ptr<int> value) -> Routine {
        // The predicate holds a share of its own beside the one in the routine's parameter, so
        // both must go when the frame does.
        auto isSet = [value] { return *value > 0; };
        co_await WaitUntil{isSet};
    }(held));
    // Only a lower bound, as the number of copies inside the wait does not matter here.
    EXPECT_GT(held.use_count(), 1);
    h.Stop();
    // Back to the test's own share, so the stop released every copy at once.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, AHandleOutlivingTheEngineIsSafe) {
    RoutineHandle h = runner->StartCoroutine(runner->Co_Ticker("t"));
    // The engine goes while the routine still waits. The handle must then answer false, and
    // stopping it must do nothing.
    ShutDownEngine();
    EXPECT_FALSE(h.IsRunning());
    h.Stop();
}

TEST_F(RoutineTest, FinishedRoutinesLeaveTheScheduler) {
    // Each of these ends when it is first resumed; the ticker started after them never ends by
    // itself.
    for (int i = 0; i < 100; ++i)
        runner->StartCoroutine([]() -> Routine { co_await WaitFrame{}; }());
    runner->StartCoroutine(runner->Co_Ticker("t"));
    Step(2);
    // Only the ticker is left, so ended routines do not pile up in the scheduler.
    EXPECT_EQ(engine().routines().RunningCount(), 1u);
}

}  // namespace
