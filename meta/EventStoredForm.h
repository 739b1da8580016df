#pragma once
// The elements of the events' stored lists: numbers as decimal texts, flags as "0" or "1", times as
// "yyyy-MM-dd HH:mm:ss" (an end time with 00:00:00). A record whose list is too short or holds an element
// that does not read is no record: its event counts as expired and is made anew.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

class EventStoredForm final {
public:
    EventStoredForm() = delete;

    // Element `at` read as a whole decimal number; false when it is missing or is not one.
    static bool ReadInt(const std::vector<std::string>& list, std::size_t at, int& out);
    // Element `at` is a start or end time.
    static bool IsTime(const std::vector<std::string>& list, std::size_t at);
    static bool ParseTime(const std::string& text, engine::DateTime& out);
    static std::string Flag(bool on) { return on ? "1" : "0"; }
    // The end time has come (an end time that does not read has too).
    static bool IsExpired(const std::string& endTime, const engine::DateTime& now);
    // Every element of an int list read back is within [low, high].
    static bool AllWithin(const std::vector<int>& list, int low, int high);
};
