#pragma once
// A local calendar date and time (Gregorian), with the day arithmetic the game's timers and calendar use.
#include <cstdint>
#include <string>

namespace engine {

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    // Days since 0001-01-01 (day 0), and total milliseconds on that scale: a linear time line.
    int64_t DayNumber() const;
    int64_t TotalMilliseconds() const;
    static DateTime FromTotalMilliseconds(int64_t ms);
    static DateTime FromDayNumber(int64_t days);

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;  // 1..366
    DateTime Date() const { return {year, month, day}; }

    DateTime AddDays(int64_t days) const;
    DateTime AddHours(int64_t hours) const;
    DateTime AddMinutes(int64_t minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMonths(int months) const;  // day clamped to the target month's length
    // Seconds from `other` to this (positive when this is later).
    double SecondsSince(const DateTime& other) const;
    // "2024-05-10 12:00:00" (with ".123" when withMilliseconds).
    std::string ToString(bool withMilliseconds = false) const;

    auto operator<=>(const DateTime& o) const { return TotalMilliseconds() <=> o.TotalMilliseconds(); }
    bool operator==(const DateTime& o) const { return TotalMilliseconds() == o.TotalMilliseconds(); }
};

}  // namespace engine
