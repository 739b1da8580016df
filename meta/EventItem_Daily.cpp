/*
 * Makes, restores and saves the daily challenge, whose level is looked up in the calendar and not
 * drawn. CreateEvent therefore needs the current month installed beforehand; it and LoadEvent both
 * end in StartEvent.
 */
#include "meta/EventItem_Daily.h"

#include "engine/core/Engine.h"
#include "foundation/EventDefine.h"
#include "foundation/EventPeriod.h"
#include "foundation/UserData.h"
#include "meta/EventManager.h"

void EventItem_Daily::CreateEvent(int days) {
    EventManager& events = *eventManager();
    const engine::DateTime now = engine::Engine::Current().clock().LocalNow();
    // Moves the manager's shared selection to today; the lookup below reads the date back from it.
    events.SelectCalendar(now);
    const CalendarLevels* month = events.GetCalendar(events.selectedYear, events.selectedMonth);
    // Level 0 stands in when the month is not stored.
    const int level = month ? month->GetLevelNumber(events.selectedDay) : 0;
    const EventPeriod period = EventPeriod::From(now, days);
    StartEvent({period.start, period.end, std::to_string(level), "0"});
}

bool EventItem_Daily::LoadEvent(const std::vector<std::string>& list) { return StartEvent(list); }

bool EventItem_Daily::StartEvent(const std::vector<std::string>& list) {
    std::optional<EventInfo_Daily> record = EventInfo_Daily::FromStored(list);
    // A list that does not parse leaves the current and the stored record as they were.
    if (!record) return false;
    eventManager()->eventInfo_Daily = std::move(*record);
    UserData::SaveList(EventDefine::key_eventInfo_Daily, list);
    return true;
}

void EventItem_Daily::SaveEvent() { UserData::SaveList(EventDefine::key_eventInfo_Daily, eventManager()->eventInfo_Daily.ToStored()); }
