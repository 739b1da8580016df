#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/LocalZone.h"

namespace engine {

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : origin(SteadySeconds()) {}

double SystemClock::RealSeconds() const { return SteadySeconds() - origin; }

DateTime SystemClock::LocalNow() const { return ReadLocalTime(); }

DateTime SystemClock::ReadLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    DateTime t = LocalZone::FromEpochSeconds(static_cast<int64_t>(now.tv_sec));
    t.millisecond = static_cast<int>(now.tv_nsec / 1000000);
    return t;
}

ManualClock::ManualClock(DateTime start, double frameStep) : start(start), frameStep(frameStep) {}

DateTime ManualClock::LocalNow() const { return start.AddSeconds(elapsed + calendarOffset); }

void ManualClock::SetLocalNow(DateTime now) { calendarOffset = now.SecondsSince(start) - elapsed; }

}  // namespace engine
