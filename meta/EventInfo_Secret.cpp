/*
 * Records one level with its won and pixel-art flags and carries it through five texts, which
 * ToStored writes in the order FromStored reads them.
 */
#include "meta/EventInfo_Secret.h"

#include "foundation/Debug.h"
#include "meta/EventStoredForm.h"

EventInfo_Secret::EventInfo_Secret(bool cleared, int level, bool isPixelLevel, std::string startTime, std::string endTime)
    : cleared(cleared), level(level), isPixelLevel(isPixelLevel), startTime(std::move(startTime)), endTime(std::move(endTime)) {}

void EventInfo_Secret::SetClear() {
    if (cleared) return;
    Debug::Log("Clear : Secret Level");
    cleared = true;
}

std::optional<EventInfo_Secret> EventInfo_Secret::FromStored(const std::vector<std::string>& list) {
    int level = 0, flag = 0, pixel = 0;
    if (list.size() < kStoredLength || !EventStoredForm::IsTime(list, 0) || !EventStoredForm::IsTime(list, 1) ||
        !EventStoredForm::ReadInt(list, 2, level) || !EventStoredForm::ReadInt(list, 3, flag) || !EventStoredForm::ReadInt(list, 4, pixel))
        return std::nullopt;
    // Any number above 0 reads as won, but pixel art needs exactly 1; the level number is taken as
    // it stands, with no range test.
    return EventInfo_Secret(flag > 0, level, pixel == 1, list[0], list[1]);
}

std::vector<std::string> EventInfo_Secret::ToStored() const {
    return {startTime, endTime, std::to_string(level), EventStoredForm::Flag(cleared), EventStoredForm::Flag(isPixelLevel)};
}
