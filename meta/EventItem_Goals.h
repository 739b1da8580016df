#pragma once
// The day's four goals: two kinds drawn for the day, then a dozen levels won and the secret level.
#include <string>
#include <vector>

#include "meta/EventItem.h"

class EventItem_Goals final : public EventItem {
public:
    EventItem_Goals() : EventItem(EventItemType::GOALS) {}

    void CreateEvent(int days);
    // False when the stored list is no goals record (nothing is installed then).
    bool LoadEvent(const std::vector<std::string>& list);
    bool StartEvent(const std::vector<std::string>& list);
    void SaveEvent();
};
