/*
 * Gives each test a fresh headless engine with a fixed random seed and a captured log, and takes
 * them down again afterwards. The stepping helpers turn seconds into frames or step until a
 * condition holds.
 */
#include "tests/support/TestEngine.h"

#include <cmath>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

EngineTest::EngineTest() : EngineTest(std::make_unique<engine::ManualClock>()) {}

EngineTest::EngineTest(std::unique_ptr<engine::Clock> clockSource) {
    engine::Log::ClearEntries();
    engine::Log::SetEchoToStderr(false);
    // Taken before the clock moves into the options; the engine owns it, and this stays null for
    // any other kind of clock.
    manualClock = dynamic_cast<engine::ManualClock*>(clockSource.get());
    engine::EngineOptions options;
    options.clock = std::move(clockSource);
    options.headless = true;
    options.randomSeed = kRandomSeed;
    engineInstance = std::make_unique<engine::Engine>(std::move(options));
    engine::Random::InitState(kRandomSeed);
}

EngineTest::~EngineTest() {
    // Shut down first, so messages logged on the way out are printed too.
    ShutDownEngine();
    // A failing test shows what the engine logged, which the silenced echo kept off the screen.
    if (HasFailure())
        for (const auto& entry : engine::Log::Entries())
            std::fprintf(stderr, "  log: %s\n", entry.text.c_str());
    engine::Log::SetFile("");
    engine::Log::SetEchoToStderr(true);
    engine::Log::ClearEntries();
}

void EngineTest::ShutDownEngine() {
    engineInstance.reset();
    manualClock = nullptr;
}

// At 60 frames a second, 0.01 s is 0.6 and gives 1 frame; the tiny subtraction keeps rounding
// error from adding one.
int EngineTest::FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)); }

bool EngineTest::StepUntilDone(const std::function<bool()>& done, double wallSeconds) {
    // The limit is real time, whatever clock the engine runs on.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    return true;
}
