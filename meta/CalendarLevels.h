#pragma once
// One month of the daily-challenge calendar: a level and a clear flag for each day. The month is complete
// when every one of its days is cleared; a stored list shorter than the month (or empty) is a month not yet
// complete, and days outside it are ignored.
//
// Stored as "EventInfo_Daily_{yyyy}{MM}_Level" and "EventInfo_Daily_{yyyy}{MM}_Clear"; the names of the
// stored months are listed, newest first, in "EventInfo_Daily_Summary".
#include <string>
#include <vector>

class CalendarLevels {
public:
    std::string name;  // "yyyyMM"
    int year = 0;
    int month = 0;
    int days = 0;  // days in the month
    int clearCount = 0;
    float clearPercent = 0;  // 0..1, exactly 1 for a complete month
    std::vector<int> levelList;  // day d at d - 1
    std::vector<int> clearList;  // day d at d - 1: 1 cleared, 0 not
    float countInverse = 0;      // 1 / days

    CalendarLevels() = default;
    CalendarLevels(int year, int month, int days, std::vector<int> levelList, std::vector<int> clearList);

    static std::string NameOf(int year, int month);

    void CalculateClearPercent();
    void SetClear(int day);
    // 0 for a day the month does not hold.
    int GetLevelNumber(int day) const;
    bool GetCleared(int day) const;
    bool IsComplete() const { return clearPercent == 1.0f; }
};
