#pragma once
// The device's time zone (the TZ setting, through the C library's localtime_r and mktime). The game's dates
// are local dates and times; where real seconds between two of them matter (a countdown across a
// daylight-saving change) or a test needs a clock that goes through a zone, this is the bridge.
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"

namespace engine {

struct LocalZone final {
    LocalZone() = delete;

    // Seconds since 1970-01-01 00:00 UTC of a local date and time; a time that a spring change skips reads
    // as the moment after the change, an hour that an autumn change repeats as its first pass.
    static int64_t ToEpochSeconds(const DateTime& local);
    static DateTime FromEpochSeconds(int64_t seconds);
    // Real seconds from `from` to `to` (positive when `to` is later): 24 h 30 min from 00:30 to the next
    // midnight on the day a clock goes back an hour.
    static double SecondsBetween(const DateTime& from, const DateTime& to);
};

// A manual clock that keeps time as seconds since the epoch and shows it through the local zone, so that a
// test running under a TZ with daylight saving sees the wall clock jump as a device would. Real seconds and
// frames advance as on ManualClock.
class ZonedManualClock final : public Clock {
public:
    explicit ZonedManualClock(DateTime localStart, double frameStep = 1.0 / 60.0);
    double RealSeconds() const override { return elapsed; }
    DateTime LocalNow() const override;
    void OnFrame() override { elapsed += frameStep; }

    void Advance(double seconds) { elapsed += seconds; }
    void SetLocalNow(DateTime now);

private:
    int64_t startEpoch;
    double calendarOffset = 0;
    double elapsed = 0;
    double frameStep;
};

}  // namespace engine
