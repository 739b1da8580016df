#pragma once
// Base fixture of every engine and game test: a fresh headless Engine on a ManualClock (each frame is
// exactly 1/60 s), the random generator reseeded, the log record cleared and its standard-error echo
// silenced. Fixtures of other areas derive from it and add their services in their own constructor or
// SetUp. The engine exists from the constructor on; it is torn down in TearDown (an override calls
// EngineTest::TearDown() last): the scenes unload with their OnDisable and OnDestroy, then the services go
// in reverse order. Whatever those callbacks write to must outlive that point: keep it in the fixture, not
// in a local of the test body (or call ShutDownEngine() before the body ends).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr int kRandomSeed = 12345;

    EngineTest();
    // On another clock (a zoned clock for tests of daylight-saving changes); clock() is then unusable.
    explicit EngineTest(std::unique_ptr<engine::Clock> clockSource);
    ~EngineTest() override;
    void TearDown() override { ShutDownEngine(); }
    // Ends the engine now (idempotent); the test may then check what its objects did on the way out.
    void ShutDownEngine();

    engine::Engine& engine() { return *engineInstance; }
    engine::ManualClock& clock() { return *manualClock; }
    void Step(int frames = 1) { engineInstance->StepFrames(frames); }
    // Frames needed for `seconds` of game time at 60 frames a second (rounded up).
    static int FramesFor(double seconds);
    // Steps frames, a millisecond of the machine's time apart, until `done` holds or `wallSeconds` of the
    // machine's time have passed: for work that other threads finish (the web layer). False when it never held.
    bool StepUntilDone(const std::function<bool()>& done, double wallSeconds = 20);

private:
    engine::ManualClock* manualClock = nullptr;
    std::unique_ptr<engine::Engine> engineInstance;
};
