#pragma once
// The daily challenge: today's calendar level, won once a day.
//
// Stored form "EventInfo_Daily", 4 texts: start, end, level, cleared flag. The date is not stored: it is
// the date of the day the record was made, which is the day its end time closes.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

class EventInfo_Daily {
public:
    static constexpr std::size_t kStoredLength = 4;

    bool cleared = false;
    int level = 0;
    int year = 0, month = 0, day = 0;
    std::string startTime, endTime;

    EventInfo_Daily() = default;
    EventInfo_Daily(bool cleared, int level, int year, int month, int day, std::string startTime, std::string endTime);

    void SetClear();

    // The record's own date is its start day.
    static std::optional<EventInfo_Daily> FromStored(const std::vector<std::string>& list);
    std::vector<std::string> ToStored() const;
};
