/*
 * Turns an end time given as text into a countdown that can be refreshed against any later moment.
 */
#include "meta/RemainTime.h"

#include <cmath>

#include "engine/core/LocalZone.h"
#include "meta/EventStoredForm.h"

RemainTime::RemainTime(const engine::DateTime& now, std::string endText) : endTimeStr(std::move(endText)) {
    // Text that cannot be parsed ends the countdown at once, with all parts at zero.
    if (!EventStoredForm::ParseTime(endTimeStr, endTime)) endTime = now;
    RefreshRemain(now);
}

void RemainTime::RefreshRemain(const engine::DateTime& now) {
    const double left = engine::LocalZone::SecondsBetween(now, endTime);
    const auto total = static_cast<long long>(left > 0 ? std::floor(left) : 0);
    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
    days = static_cast<int>(total / 86400);
    hours = static_cast<int>(total / 3600 % 24);
    minutes = static_cast<int>(total / 60 % 60);
    seconds = static_cast<int>(total % 60);
}
