#pragma once
// The three-day adventure: a path of 50 levels played in order.
//
// Stored form "EventInfo_Adventure", 3 texts: start, end, the highest step won; the path's levels are
// stored apart as "EventInfo_Adventure_Level".
#include <optional>
#include <string>
#include <vector>

class EventInfo_Adventure {
public:
    static constexpr std::size_t kStoredLength = 3;
    static constexpr int kSteps = 50;

    bool cleared = false;
    int currentLevel = 1;   // the step to play next, 1..50
    int clearedLevel = 0;   // the highest step won, 0..50
    std::vector<int> levelList;  // step s at s - 1
    std::string startTime, endTime;

    EventInfo_Adventure() = default;
    EventInfo_Adventure(bool cleared, int clearedLevel, std::vector<int> levelList, std::string startTime, std::string endTime);

    // A step above the highest won becomes the highest won.
    void SetClear(int step);
    void CheckClear();
    int RefreshCurrentLevel() const;

    // None when a list is short or does not read, or the path holds fewer than 50 levels.
    static std::optional<EventInfo_Adventure> FromStored(const std::vector<std::string>& list, const std::vector<int>& levelList);
    std::vector<std::string> ToStored() const;
};
