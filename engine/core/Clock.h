#pragma once
// The one source of time. Only engine/ reads the real clock; game code reads Time and Clock::LocalNow.
// Tests and headless runs use ManualClock, which the engine advances by exactly 1/60 s per frame, so a day
// or a month can pass in a second. Tests start it at a fixed moment; a headless run of the game starts it at
// the real local time, so that what it stores in a real data folder is dated today.
#include <cstdint>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic real seconds since the clock was made.
    virtual double RealSeconds() const = 0;
    // The device's local date and time now.
    virtual DateTime LocalNow() const = 0;
    // How many seconds the local clock runs ahead of UTC now (negative west of Greenwich): by default the
    // device's zone at the clock's local time.
    virtual int64_t UtcOffsetSeconds() const;
    // Called by the engine once per frame (a manual clock steps here; the system clock ignores it).
    virtual void OnFrame() {}
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double RealSeconds() const override;
    DateTime LocalNow() const override;  // localtime_r
    // The device's local date and time, without a clock object (the log stamps its file lines with it).
    static DateTime ReadLocalTime();
    // The device's offset from UTC now.
    static int64_t ReadUtcOffsetSeconds();

private:
    double origin;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = {2024, 5, 10, 12, 0, 0}, double frameStep = 1.0 / 60.0);
    double RealSeconds() const override { return elapsed; }
    DateTime LocalNow() const override;
    // UTC unless told otherwise: tests name the zone they play in.
    int64_t UtcOffsetSeconds() const override { return utcOffset; }
    void OnFrame() override { elapsed += frameStep; }

    void Advance(double seconds) { elapsed += seconds; }
    void SetLocalNow(DateTime now);  // jumps the calendar; real seconds keep counting from where they are
    void SetFrameStep(double seconds) { frameStep = seconds; }
    void SetUtcOffsetSeconds(int64_t seconds) { utcOffset = seconds; }

private:
    DateTime start;
    double calendarOffset = 0;  // seconds added to the calendar by SetLocalNow
    double elapsed = 0;
    double frameStep;
    int64_t utcOffset = 0;
};

}  // namespace engine
