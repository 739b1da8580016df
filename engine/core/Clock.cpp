/*
 * Builds engine time from two platform clocks: a steady one for elapsed seconds, and the wall
 * clock, passed through LocalZone, for local dates. The manual clock computes its date from a
 * fixed start plus counted seconds, so nothing real moves it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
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

namespace {

// The device's offset from UTC at a local time: the local time read as if it were UTC, less the moment it is.
int64_t DeviceOffsetAt(const DateTime& local) {
    const DateTime epoch{1970, 1, 1};
    // Noon in a zone two hours ahead reads as 12:00 UTC but is really 10:00 UTC, giving 7200. The
    // floor drops milliseconds, which ToEpochSeconds ignores too.
    const auto asUtc = static_cast<int64_t>(std::floor(local.SecondsSince(epoch)));
    return asUtc - LocalZone::ToEpochSeconds(local);
}

}  // namespace

int64_t Clock::UtcOffsetSeconds() const { return DeviceOffsetAt(LocalNow()); }

int64_t SystemClock::ReadUtcOffsetSeconds() { return DeviceOffsetAt(ReadLocalTime()); }

ManualClock::ManualClock(DateTime start, double frameStep) : start(start), frameStep(frameStep) {}

DateTime ManualClock::LocalNow() const { return start.AddSeconds(elapsed + calendarOffset); }

// LocalNow adds elapsed again, so it comes off here: 10 s in, a date 60 s after start stores 50.
void ManualClock::SetLocalNow(DateTime now) { calendarOffset = now.SecondsSince(start) - elapsed; }

}  // namespace engine
