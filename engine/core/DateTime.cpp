/*
 * Does calendar arithmetic by turning a date into one integer, the milliseconds since 0001-01-01,
 * and back. DaysFromCivil and CivilFromDays are the inverse pair underneath, and the Add methods,
 * differences and weekday build on them. AddMonths alone works on the fields, because months
 * differ in length. Every day counts as 86400000 ms, so clock changes for summer time play no
 * part.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int64_t kMsPerDay = 86400000;

// Rounds down where plain division truncates towards zero: -1 by 400 gives -1, not 0. This keeps
// the remainders taken from it non-negative for dates before an origin.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 of a proleptic Gregorian date (eras of 400 years, March-based years).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February belong to the year before, so a leap day falls at the very end of a
    // counted year and shifts no later month.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Day within the March-based year, from 0: 1 May has month index 2, and (153 * 2 + 2) / 5 =
    // 61, the days of March and April.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on an era's final day:
    // 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

const int64_t kDayZero = DaysFromCivil(1, 1, 1);

}  // namespace

int64_t DateTime::DayNumber() const { return DaysFromCivil(year, month, day) - kDayZero; }

int64_t DateTime::TotalMilliseconds() const {
    return DayNumber() * kMsPerDay + ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
}

DateTime DateTime::FromTotalMilliseconds(int64_t ms) {
    DateTime t = FromDayNumber(FloorDiv(ms, kMsPerDay));
    // Lies in 0..86399999 even for negative input: -1 ms becomes 23:59:59.999 of the day before
    // day 0.
    int64_t rest = ms - FloorDiv(ms, kMsPerDay) * kMsPerDay;
    t.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    t.second = static_cast<int>(rest % 60);
    rest /= 60;
    t.minute = static_cast<int>(rest % 60);
    t.hour = static_cast<int>(rest / 60);
    return t;
}

DateTime DateTime::FromDayNumber(int64_t days) {
    DateTime t;
    CivilFromDays(days + kDayZero, t.year, t.month, t.day);
    return t;
}

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range has no days, which also keeps the table index within bounds.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : lengths[m - 1];
}

bool DateTime::IsValid(int y, int m, int d, int h, int min, int s) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m) && h >= 0 && h < 24 &&
           min >= 0 && min < 60 && s >= 0 && s < 60;
}

// Day 0 gives 1, Monday. The second +7 and % 7 lift the negative remainders of earlier days: day
// -2 gives -1, then 6, Saturday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>(((DayNumber() + 1) % 7 + 7) % 7);
}

int DateTime::DayOfYear() const { return static_cast<int>(DayNumber() - DateTime{year, 1, 1}.DayNumber()) + 1; }

DateTime DateTime::AddDays(int64_t days) const { return FromTotalMilliseconds(TotalMilliseconds() + days * kMsPerDay); }

DateTime DateTime::AddHours(int64_t hours) const { return FromTotalMilliseconds(TotalMilliseconds() + hours * 3600000); }

DateTime DateTime::AddMinutes(int64_t minutes) const {
    return FromTotalMilliseconds(TotalMilliseconds() + minutes * 60000);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to whole milliseconds, so repeated small steps drift: 1/60 s adds 17 ms, and sixty of
    // them 1020. Add an accumulated total to a fixed start instead, as ManualClock does.
    return FromTotalMilliseconds(TotalMilliseconds() + static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

DateTime DateTime::AddMonths(int months) const {
    // Months on one line from year 0: January 2024 minus one month is 24287, which splits into
    // year 2023 and remainder 11, December.
    const int64_t index = int64_t{year} * 12 + (month - 1) + months;
    DateTime t = *this;
    t.year = static_cast<int>(FloorDiv(index, 12));
    t.month = static_cast<int>(index - FloorDiv(index, 12) * 12) + 1;
    const int length = DaysInMonth(t.year, t.month);
    if (t.day > length) t.day = length;  // 31 January + 1 month is the last day of February
    return t;
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(TotalMilliseconds() - other.TotalMilliseconds()) / 1000.0;
}

std::string DateTime::ToString(bool withMilliseconds) const {
    char text[96];
    if (withMilliseconds)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                      millisecond);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

}  // namespace engine
