/*
 * Keeps the progress along the path as one number, clearedLevel, from which FromStored works out
 * cleared and currentLevel again, so ToStored writes just that number beside the two times.
 */
#include "meta/EventInfo_Adventure.h"

#include <algorithm>

#include "meta/EventStoredForm.h"

EventInfo_Adventure::EventInfo_Adventure(bool cleared, int clearedLevel, std::vector<int> levelList, std::string startTime,
                                         std::string endTime)
    : cleared(cleared), currentLevel(std::min(clearedLevel + 1, kSteps)), clearedLevel(clearedLevel), levelList(std::move(levelList)),
      startTime(std::move(startTime)), endTime(std::move(endTime)) {}

// Winning an old step again changes nothing. After step 9 is won currentLevel is 10; after step 50
// it stays 50 and CheckClear marks the event won.
void EventInfo_Adventure::SetClear(int step) {
    if (step <= clearedLevel) return;
    clearedLevel = step;
    currentLevel = std::min(step + 1, kSteps);
    CheckClear();
}

void EventInfo_Adventure::CheckClear() {
    if (clearedLevel >= kSteps) cleared = true;
}

int EventInfo_Adventure::RefreshCurrentLevel() const { return std::min(clearedLevel + 1, kSteps); }

std::optional<EventInfo_Adventure> EventInfo_Adventure::FromStored(const std::vector<std::string>& list, const std::vector<int>& levelList) {
    int clearedLevel = 0;
    // The size is tested first, as the texts are then read by index.
    if (list.size() < kStoredLength || !EventStoredForm::IsTime(list, 0) || !EventStoredForm::IsTime(list, 1) ||
        !EventStoredForm::ReadInt(list, 2, clearedLevel) || clearedLevel < 0 || clearedLevel > kSteps ||
        levelList.size() < static_cast<std::size_t>(kSteps))
        return std::nullopt;
    return EventInfo_Adventure(clearedLevel >= kSteps, clearedLevel, levelList, list[0], list[1]);
}

std::vector<std::string> EventInfo_Adventure::ToStored() const { return {startTime, endTime, std::to_string(clearedLevel)}; }
