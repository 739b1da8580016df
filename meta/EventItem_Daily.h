#pragma once
// The daily challenge: the calendar level of today.
#include <string>
#include <vector>

#include "meta/EventItem.h"

class EventItem_Daily final : public EventItem {
public:
    EventItem_Daily() : EventItem(EventItemType::DAILY_CHALLENGE) {}

    void CreateEvent(int days);
    bool LoadEvent(const std::vector<std::string>& list);
    bool StartEvent(const std::vector<std::string>& list);
    void SaveEvent();
};
