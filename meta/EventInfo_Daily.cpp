/*
 * Records one level with a won flag and converts it to and from four texts; SetClear changes the
 * flag once, and FromStored rebuilds the date fields from the start time.
 */
#include "meta/EventInfo_Daily.h"

#include "foundation/Debug.h"
#include "meta/EventStoredForm.h"

EventInfo_Daily::EventInfo_Daily(bool cleared, int level, int year, int month, int day, std::string startTime, std::string endTime)
    : cleared(cleared), level(level), year(year), month(month), day(day), startTime(std::move(startTime)), endTime(std::move(endTime)) {}

void EventInfo_Daily::SetClear() {
    if (cleared) return;
    Debug::Log("Clear : Daily Challenge");
    cleared = true;
}

std::optional<EventInfo_Daily> EventInfo_Daily::FromStored(const std::vector<std::string>& list) {
    engine::DateTime start;
    int level = 0, flag = 0;
    // The start is parsed because its year, month and day are needed below, while the end has to
    // read as a time but is kept as text.
    if (list.size() < kStoredLength || !EventStoredForm::ParseTime(list[0], start) || !EventStoredForm::IsTime(list, 1) ||
        !EventStoredForm::ReadInt(list, 2, level) || !EventStoredForm::ReadInt(list, 3, flag))
        return std::nullopt;
    return EventInfo_Daily(flag > 0, level, start.year, start.month, start.day, list[0], list[1]);
}

std::vector<std::string> EventInfo_Daily::ToStored() const {
    return {startTime, endTime, std::to_string(level), EventStoredForm::Flag(cleared)};
}
