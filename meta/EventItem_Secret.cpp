/*
 * Makes, restores and saves the secret level's record. CreateEvent draws a level and notes whether
 * it is pixel art; it and LoadEvent both finish in StartEvent, which installs and stores the list
 * only if it parses.
 */
#include "meta/EventItem_Secret.h"

#include "foundation/EventDefine.h"
#include "foundation/EventPeriod.h"
#include "foundation/UserData.h"
#include "meta/EventManager.h"
#include "meta/EventStoredForm.h"
#include "meta/RandomManager.h"

namespace {
constexpr int kReserveDays = 30;
}

void EventItem_Secret::CreateEvent(int days) {
    RandomManager& picker = *randomManager();
    // One normal and one pixel-art level, shuffled: the first is either kind with equal chances.
    const std::vector<int> drawn = picker.GetRandomLevelList(2, 1);
    // An empty draw gives level 0, and the event is still started with it.
    const int level = drawn.empty() ? 0 : drawn.front();
    // The drawn pair is shuffled, so its position does not tell the kind; the picker has to be
    // asked.
    const bool pixel = picker.IsPixelLevel(level);
    const EventPeriod period = EventPeriod::FromNow(days);
    if (level > 0) userData()->SaveUsedInfo_Level(level, kReserveDays);
    StartEvent({period.start, period.end, std::to_string(level), "0", EventStoredForm::Flag(pixel)});
}

bool EventItem_Secret::LoadEvent(const std::vector<std::string>& list) { return StartEvent(list); }

bool EventItem_Secret::StartEvent(const std::vector<std::string>& list) {
    std::optional<EventInfo_Secret> record = EventInfo_Secret::FromStored(list);
    if (!record) return false;
    eventManager()->eventInfo_Secret = std::move(*record);
    UserData::SaveList(EventDefine::key_eventInfo_Secret, list);
    return true;
}

void EventItem_Secret::SaveEvent() { UserData::SaveList(EventDefine::key_eventInfo_Secret, eventManager()->eventInfo_Secret.ToStored()); }
