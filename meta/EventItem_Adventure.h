/*
 * Declares an event item tagged ADVENTURE whose start takes the record's stored strings and the
 * level numbers as two separate lists.
 */
#pragma once
// The adventure event: a path of 50 levels.
#include <string>
#include <vector>

#include "meta/EventItem.h"

class EventItem_Adventure final : public EventItem {
public:
    EventItem_Adventure() : EventItem(EventItemType::ADVENTURE) {}

    void CreateEvent(int days);
    bool LoadEvent(const std::vector<std::string>& list);
    bool StartEvent(const std::vector<std::string>& list, const std::vector<int>& levels);
    void SaveEvent();
};
