#pragma once
// The calendar months: one is added for each month in which the game starts, with a fresh level for each
// of its days; months are never taken away.
#include <string>
#include <vector>

#include "meta/EventItem.h"

class CalendarLevels;

class EventItem_Calendar final : public EventItem {
public:
    EventItem_Calendar() : EventItem(EventItemType::CALENDAR) {}

    void CreateEvent(int year, int month, int days);
    // The stored months, with the current month added at the front when it is new.
    void LoadEvent(std::vector<std::string> monthList);
    void StartEvent(const std::vector<std::string>& monthList, const std::vector<std::vector<int>>& levelLists,
                    const std::vector<std::vector<int>>& clearLists);
    void SaveEvent(const CalendarLevels& month);
};
