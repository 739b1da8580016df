/*
 * Makes, restores and saves the adventure event, with new and stored events both going through
 * StartEvent, so a fresh one passes the same FromStored checks as one read back.
 */
#include "meta/EventItem_Adventure.h"

#include "foundation/EventDefine.h"
#include "foundation/EventPeriod.h"
#include "foundation/UserData.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"

namespace {
constexpr int kReserveDays = 30;
}

void EventItem_Adventure::CreateEvent(int days) {
    const std::vector<int> levels = randomManager()->GetRandomAdventureList();
    const EventPeriod period = EventPeriod::FromNow(days);
    userData()->SaveUsedInfo_Level(levels, kReserveDays);
    // The "0" is the highest step won, from which FromStored makes step 1 the next to play.
    StartEvent({period.start, period.end, "0"}, levels);
}

bool EventItem_Adventure::LoadEvent(const std::vector<std::string>& list) {
    return StartEvent(list, UserData::LoadListInt(EventDefine::key_eventInfo_Adventure_Level));
}

bool EventItem_Adventure::StartEvent(const std::vector<std::string>& list, const std::vector<int>& levels) {
    std::optional<EventInfo_Adventure> record = EventInfo_Adventure::FromStored(list, levels);
    // Nothing is installed or written here until the lists have read, so a refused record leaves
    // the event manager's as it was.
    if (!record) return false;
    EventManager& events = *eventManager();
    events.currentEvent = SpecialEventType::ADVENTURE;
    events.eventInfo_Adventure = std::move(*record);
    UserData::SaveList(EventDefine::key_eventInfo_Adventure_Level, levels);
    UserData::SaveList(EventDefine::key_eventInfo_Adventure, list);
    events.SpecialEventStarted(events.gameModeButtonAdventure);
    return true;
}

// StartEvent has already written the level list, so progress needs only the record's own three
// texts.
void EventItem_Adventure::SaveEvent() {
    UserData::SaveList(EventDefine::key_eventInfo_Adventure, eventManager()->eventInfo_Adventure.ToStored());
}
