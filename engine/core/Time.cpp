/*
 * Gives the game the frame times of the current engine. The delta and total times come from the
 * last TimeState::Tick, while realtimeSinceStartup reads the clock afresh.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/TimeState.h"

namespace engine {

namespace {
TimeState& State() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(State().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::timeScale() { return State().timeScale; }
// A negative scale or NaN becomes 0, which keeps scaled time from running backwards; the next Tick
// is the first to use the new scale.
void Time::SetTimeScale(float scale) { State().timeScale = scale > 0 ? scale : 0; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() {
    Engine& engine = Engine::Current();
    return engine.clock().RealSeconds() - engine.time().startReal;
}
int Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
