#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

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
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second stays inside the minute
    t.millisecond = static_cast<int>(now.tv_nsec / 1000000);
    return t;
}

int64_t SystemClock::ReadUtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

ManualClock::ManualClock(DateTime start, double frameStep) : start(start), frameStep(frameStep) {}

DateTime ManualClock::LocalNow() const { return start.AddSeconds(elapsed + calendarOffset); }

void ManualClock::SetLocalNow(DateTime now) { calendarOffset = now.SecondsSince(start) - elapsed; }

}  // namespace engine
