#pragma once
// The start and end texts of an event or a reservation made now for `days` days: it starts at the moment
// it is made and ends at 00:00:00 of the calendar day (days + 1) after today. The days are counted on the
// local calendar, never as 24-hour steps, so a day on which the clocks change is still one day.
#include <string>

#include "engine/core/DateTime.h"

struct EventPeriod {
    std::string start;  // "yyyy-MM-dd HH:mm:ss"
    std::string end;    // "yyyy-MM-dd 00:00:00"

    static EventPeriod From(const engine::DateTime& now, int days);
    static EventPeriod FromNow(int days);
};
