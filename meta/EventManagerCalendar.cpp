// The selected calendar day, the stored months, expiry, and the save operations, each of which does
// nothing while its kind's builder is absent.
#include <charconv>

#include "engine/core/Engine.h"
#include "meta/EventManager.h"
#include "meta/EventStoredForm.h"

namespace {

// Reads a fixed-width number out of a month name. A name shorter than the field, or a field that
// from_chars does not consume to its last character, gives 0 and not a partial number. For
// "202403", from 0 with length 4 gives 2024 and from 4 with length 2 gives 3.
int NumberAt(const std::string& name, std::size_t from, std::size_t length) {
    if (name.size() < from + length) return 0;
    int value = 0;
    const char* begin = name.data() + from;
    const auto [end, error] = std::from_chars(begin, begin + length, value);
    return error == std::errc() && end == begin + length ? value : 0;
}

}  // namespace

void EventManager::SelectCalendar(const engine::DateTime& date) { SelectCalendar(date.year, date.month, date.day); }

// Stores the day as given, with no check that it exists or that its month is stored; the lookups
// below answer for that with a null month or level -1.
void EventManager::SelectCalendar(int year, int month, int day) {
    selectedYear = year;
    selectedMonth = month;
    selectedDay = day;
}

void EventManager::SelectCalendarToday() { SelectCalendar(engine::Engine::Current().clock().LocalNow()); }

// The pointer leads into calendarLevels itself, so a write through it changes the stored month.
// Null means that month has no entry.
CalendarLevels* EventManager::GetCalendar(int year, int month) {
    for (CalendarLevels& levels : calendarLevels)
        if (levels.year == year && levels.month == month) return &levels;
    return nullptr;
}

CalendarLevels* EventManager::GetSelectedCalendar() { return GetCalendar(selectedYear, selectedMonth); }

// -1 stands for a month that is not stored; OnClick_Play_Calendar starts nothing for a level of 0
// or less.
int EventManager::GetSelectedCalandarLevel() {
    const CalendarLevels* month = GetSelectedCalendar();
    return month ? month->GetLevelNumber(selectedDay) : -1;
}

int EventManager::GetYear(const std::string& name) { return NumberAt(name, 0, 4); }

int EventManager::GetMonth(const std::string& name) { return NumberAt(name, 4, 2); }

// An end time that does not read counts as expired, so a damaged record leads to a new event and
// not to one without an end.
bool EventManager::IsExpired(const std::string& endTime) {
    return EventStoredForm::IsExpired(endTime, engine::Engine::Current().clock().LocalNow());
}

void EventManager::SaveEventInfo_Goals() {
    if (eventItem_Goals) eventItem_Goals->SaveEvent();
}

void EventManager::SaveEventInfo_Daily() {
    if (eventItem_Daily) eventItem_Daily->SaveEvent();
}

void EventManager::SaveEventInfo_Secret() {
    if (eventItem_Secret) eventItem_Secret->SaveEvent();
}

void EventManager::SaveEventInfo_Adventure() {
    if (eventItem_Adventure) eventItem_Adventure->SaveEvent();
}

void EventManager::SaveEventInfo_Jigsaw() {
    if (eventItem_Jigsaw) eventItem_Jigsaw->SaveEvent();
}

void EventManager::SaveEventInfo_Jigsaw(int jigsawIndex) {
    if (eventItem_Jigsaw) eventItem_Jigsaw->SaveEvent(jigsawIndex);
}

void EventManager::SaveEventInfo_Calendar(const CalendarLevels& month) {
    if (eventItem_Calendar) eventItem_Calendar->SaveEvent(month);
}
