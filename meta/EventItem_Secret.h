#pragma once
// The secret level of the day: a normal or a pixel-art level with even chances.
#include <string>
#include <vector>

#include "meta/EventItem.h"

class EventItem_Secret final : public EventItem {
public:
    EventItem_Secret() : EventItem(EventItemType::SECRET_LEVEL) {}

    void CreateEvent(int days);
    bool LoadEvent(const std::vector<std::string>& list);
    bool StartEvent(const std::vector<std::string>& list);
    void SaveEvent();
};
