#pragma once
// The end times of the day's events and of the running special event, the time left to each, and their
// expiry while the game runs: once a second of real time the interface shell's tick refreshes both and,
// when an end has come, starts the events again (the day's goals at midnight, the special event at its
// own end). The tick looks for an expiry only while a special event runs; without one, the day's events
// are renewed at the next start.
#include <string>

#include "foundation/SingletonMono.h"
#include "meta/EventTypes.h"
#include "meta/RemainTime.h"

class EventTime final : public SingletonMono<EventTime> {
public:
    std::string dailyLimit;  // the end of the day's goals, which ends all the day's events
    std::string eventLimit;  // the end of the running jigsaw or adventure
    RemainTime dailyRemain;
    RemainTime eventRemain;
    bool isInitialized = false;

    void Initialize();
    // The shell's one-second tick.
    void EventTimeCount();
    static bool IsExpired(const std::string& endTime);
    void OneSecond();
    // The time left to the chosen end as of now, for the countdown labels.
    RemainTime RemainOf(EventTimeType type);

private:
    void SetLimits();
};
