#pragma once
// The time left until an event's end: whole days, then the hours, minutes and seconds left over, counted
// in real seconds (a night on which the clocks change is an hour longer or shorter).
#include <string>

#include "engine/core/DateTime.h"

struct RemainTime {
    engine::DateTime endTime;
    std::string endTimeStr;
    int days = 0, hours = 0, minutes = 0, seconds = 0;

    RemainTime() = default;
    RemainTime(const engine::DateTime& now, std::string endText);

    // Nothing is left once the end has come.
    void RefreshRemain(const engine::DateTime& now);
};
