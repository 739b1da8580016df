// The calendar months and the day's general events: four goals, the daily challenge and the secret level,
// made once a day and ending at the next midnight; and the goals a won game moved.
#include <algorithm>

#include "engine/core/Engine.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/UserData.h"
#include "meta/EventManager.h"

// Stored months win; only an empty list creates one, for the current month with its real number of
// days, such as 29 for February 2024. The builder is made before either path because
// SaveEventInfo_Calendar saves nothing without it.
void EventManager::CheckCurrent_Calendar() {
    Debug::Log("");
    const std::vector<std::string> months = UserData::LoadListString(EventDefine::key_eventInfo_Daily_Summary);
    eventItem_Calendar = std::make_unique<EventItem_Calendar>();
    if (!months.empty()) {
        eventItem_Calendar->LoadEvent(months);
        return;
    }
    const engine::DateTime now = engine::Engine::Current().clock().LocalNow();
    eventItem_Calendar->CreateEvent(now.year, now.month, engine::DateTime::DaysInMonth(now.year, now.month));
}

// A stored count of 0 means no set was ever made, so nothing is looked up. With any other count
// the stored goals decide whether the set is kept.
void EventManager::CheckCurrent_GeneralEvent() {
    generalEventCount = UserData::LoadData(EventDefine::key_eventInfo_Count_General, 0);
    if (generalEventCount == 0)
        CreateEventInfo_General(0);
    else
        LoadEventInfo_General();
}

namespace {

// The day's daily challenge or secret level restored; a missing one is made, one that does not read is
// made anew with a warning.
template <class Builder>
void RestoreGeneral(Builder& builder, std::string_view key, const char* what) {
    const std::vector<std::string> list = UserData::LoadListString(key);
    if (list.empty()) {
        // Only this one event is replaced. The goals and generalEventCount stay as they are, since
        // the day's set itself is still running.
        builder.CreateEvent(0);
    } else if (!builder.LoadEvent(list)) {
        Debug::LogWarning("The stored {0} does not read; it is made anew", what);
        builder.CreateEvent(0);
    }
}

}  // namespace

// The goals are read first and act as the gate for the other two: missing, expired or unreadable
// goals drop the whole set, while a broken daily challenge or secret level costs only itself.
void EventManager::LoadEventInfo_General() {
    Debug::Log("");
    const std::vector<std::string> goals = UserData::LoadListString(EventDefine::key_eventInfo_Goals);
    // The goals' end alone decides for all three: they were made together.
    if (goals.empty() || IsExpired(goals.size() > 1 ? goals[1] : std::string())) {
        Remove_GeneralEvent();
        CreateEventInfo_General(0);
        return;
    }
    eventItem_Goals = std::make_unique<EventItem_Goals>();
    if (!eventItem_Goals->LoadEvent(goals)) {
        Debug::LogWarning("The stored daily goals do not read; the day's events are made anew");
        // The daily and secret records are dropped too, even if they would read, so that the three
        // events again come from one creation.
        Remove_GeneralEvent();
        CreateEventInfo_General(0);
        return;
    }
    eventItem_Daily = std::make_unique<EventItem_Daily>();
    RestoreGeneral(*eventItem_Daily, EventDefine::key_eventInfo_Daily, "daily challenge");
    eventItem_Secret = std::make_unique<EventItem_Secret>();
    RestoreGeneral(*eventItem_Secret, EventDefine::key_eventInfo_Secret, "secret level");
}

// Counts one per set of three, not one per event. The three builders replace any earlier ones,
// whose objects are destroyed by the assignment.
void EventManager::CreateEventInfo_General(int days) {
    Debug::Log("");
    ++generalEventCount;
    eventItem_Goals = std::make_unique<EventItem_Goals>();
    eventItem_Goals->CreateEvent(days);
    eventItem_Daily = std::make_unique<EventItem_Daily>();
    eventItem_Daily->CreateEvent(days);
    eventItem_Secret = std::make_unique<EventItem_Secret>();
    eventItem_Secret->CreateEvent(days);
}

// Clears the stored lists and the builders together; until new builders exist the matching save
// operations do nothing. The count is kept, so a later start takes the load path, finds no goals
// and creates a new set there.
void EventManager::Remove_GeneralEvent() {
    UserData::DeleteData(EventDefine::key_eventInfo_Goals);
    UserData::DeleteData(EventDefine::key_eventInfo_Daily);
    UserData::DeleteData(EventDefine::key_eventInfo_Secret);
    eventItem_Goals.reset();
    eventItem_Daily.reset();
    eventItem_Secret.reset();
}

namespace {

// Keeps the list free of duplicates, so a goal moved twice before the list is emptied still
// appears once, at its first place.
void AddOnce(std::vector<int>& list, GoalEventType goal) {
    const int kind = static_cast<int>(goal);
    if (std::find(list.begin(), list.end(), kind) == list.end()) list.push_back(kind);
}

}  // namespace

// The clear-level goal is added for a game of any type, then the type adds its own. A Normal level
// that is both a reward and a hard level adds three entries; a Collections game adds only the
// first.
void EventManager::AddClearedGoals(GameType type, bool rewardLevel, bool hardLevel) {
    AddOnce(clearedGoalsList, GoalEventType::CLEAR_LEVEL_12);
    switch (type) {
        case GameType::Normal:
            if (rewardLevel) AddOnce(clearedGoalsList, GoalEventType::GET_REWARD_2);
            if (hardLevel) AddOnce(clearedGoalsList, GoalEventType::CLEAR_HARD_1);
            break;
        case GameType::Calendar:
        case GameType::Daily:
            // The type alone is not enough: a calendar game counts for the daily goal only if
            // isDailyChallenge() holds, and the same test applies to a Daily game.
            if (isDailyChallenge()) AddOnce(clearedGoalsList, GoalEventType::CLEAR_DAILY_1);
            break;
        case GameType::Secret: AddOnce(clearedGoalsList, GoalEventType::CLEAR_SECRET_LEVEL_1); break;
        case GameType::Jigsaw:
        case GameType::Adventure: AddOnce(clearedGoalsList, GoalEventType::CLEAR_EVENT_7); break;
        case GameType::Collections: break;
    }
}

// Goes into the same list as the goals of a won game; several items used still leave one entry.
void EventManager::AddClearedGoals_UsedItem() { AddOnce(clearedGoalsList, GoalEventType::USE_ITEM_1); }
