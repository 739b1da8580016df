#pragma once
// The day's four goals. The first two kinds are drawn each day, the last two are always a dozen levels
// won and the secret level; the secret level opens once the first three goals are met.
//
// Stored form "EventInfo_Goals", 15 texts: start, end, then kind, count and target of goals 0 to 3, then
// the number of goals met (the record is cleared when it is above 3).
#include <optional>
#include <string>
#include <vector>

#include "meta/EventTypes.h"
#include "meta/Event_Goal.h"

class EventInfo_Goals {
public:
    static constexpr std::size_t kStoredLength = 15;

    bool cleared = false;
    int completeCount = 0;
    std::vector<Event_Goal> goals;
    std::string startTime, endTime;

    EventInfo_Goals() = default;
    EventInfo_Goals(bool cleared, const std::vector<int>& types, const std::vector<int>& clearCounts,
                    const std::vector<int>& goalCounts, std::string startTime, std::string endTime);

    // The first goal of that kind moves one up; a kind not among the goals changes nothing.
    void CountUp(GoalEventType type);
    void CheckCompleteCount();
    // The first three goals are met and the secret level is not yet won.
    bool CanPlaySecret() const;
    // The goal of that kind, or null.
    const Event_Goal* Find(GoalEventType type) const;

    static std::optional<EventInfo_Goals> FromStored(const std::vector<std::string>& list);
    std::vector<std::string> ToStored() const;
};
