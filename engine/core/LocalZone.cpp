/*
 * Converts between local dates and epoch seconds through the C library, whose zone rules decide
 * every offset. The manual clock here counts in epoch seconds and converts only when asked for a
 * date, so a daylight-saving change shows up as a jump in LocalNow while elapsed runs on evenly.
 */
#include "engine/core/LocalZone.h"

#include <cmath>
#include <ctime>

namespace engine {

int64_t LocalZone::ToEpochSeconds(const DateTime& local) {
    std::tm parts{};
    parts.tm_year = local.year - 1900;
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.minute;
    parts.tm_sec = local.second;
    parts.tm_isdst = -1;  // the zone decides whether summer time applies on that date
    return static_cast<int64_t>(std::mktime(&parts));
}

DateTime LocalZone::FromEpochSeconds(int64_t seconds) {
    // localtime_r need not read TZ again; a test that changes it expects the new zone at once.
    tzset();
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&at, &local);
    // Milliseconds stay 0 here; callers holding a finer time fill them in.
    DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second may arrive as 60, which is held at 59.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return t;
}

double LocalZone::SecondsBetween(const DateTime& from, const DateTime& to) {
    const double wholeSeconds = static_cast<double>(ToEpochSeconds(to) - ToEpochSeconds(from));
    // The epoch difference ignores milliseconds, so they are added here, possibly as a negative:
    // 10.900 to 12.100 gives 2 - 0.8 = 1.2.
    return wholeSeconds + (to.millisecond - from.millisecond) / 1000.0;
}

ZonedManualClock::ZonedManualClock(DateTime localStart, double frameStep)
    : startEpoch(LocalZone::ToEpochSeconds(localStart)), frameStep(frameStep) {}

DateTime ZonedManualClock::LocalNow() const {
    const double at = static_cast<double>(startEpoch) + elapsed + calendarOffset;
    // Floor, not truncation, keeps milliseconds from going negative before 1970: -0.25 splits into
    // -1 and 750 ms.
    const double whole = std::floor(at);
    DateTime t = LocalZone::FromEpochSeconds(static_cast<int64_t>(whole));
    t.millisecond = static_cast<int>((at - whole) * 1000.0);
    return t;
}

void ZonedManualClock::SetLocalNow(DateTime now) {
    calendarOffset = static_cast<double>(LocalZone::ToEpochSeconds(now) - startEpoch) - elapsed;
}

}  // namespace engine
