/*
 * Makes, restores and saves the day's goals as one flat list of strings. CreateEvent writes that
 * list in the layout FromStored parses, and both it and LoadEvent install it through StartEvent,
 * which changes nothing when parsing fails.
 */
#include "meta/EventItem_Goals.h"

#include "foundation/EventDefine.h"
#include "foundation/EventPeriod.h"
#include "foundation/UserData.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"

void EventItem_Goals::CreateEvent(int days) {
    std::vector<int> kinds = randomManager()->GetRandomGoalsList(EventDefine::Goals_RandomTypes, EventDefine::Goals_ItemCount_Random, 30);
    kinds.push_back(EventDefine::Goals_ConstType_0);
    kinds.push_back(EventDefine::Goals_ConstType_1);
    const EventPeriod period = EventPeriod::FromNow(days);
    std::vector<std::string> list{period.start, period.end};
    for (int kind : kinds) {
        list.push_back(std::to_string(kind));
        list.push_back("0");
        // The kind is used directly as an index, so each kind drawn or appended above must lie
        // within Goals_GoalCount.
        list.push_back(std::to_string(EventDefine::Goals_GoalCount[static_cast<std::size_t>(kind)]));
    }
    // Closes the list: with four goals it holds 2 + 4 * 3 + 1 = 15 strings.
    list.push_back("0");
    StartEvent(list);
}

bool EventItem_Goals::LoadEvent(const std::vector<std::string>& list) { return StartEvent(list); }

bool EventItem_Goals::StartEvent(const std::vector<std::string>& list) {
    std::optional<EventInfo_Goals> record = EventInfo_Goals::FromStored(list);
    if (!record) return false;
    EventManager& events = *eventManager();
    events.eventInfo_Goals = std::move(*record);
    UserData::SaveList(EventDefine::key_eventInfo_Goals, list);
    UserData::SaveData(EventDefine::key_eventInfo_Count_General, events.generalEventCount);
    return true;
}

void EventItem_Goals::SaveEvent() { UserData::SaveList(EventDefine::key_eventInfo_Goals, eventManager()->eventInfo_Goals.ToStored()); }
