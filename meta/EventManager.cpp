#include "meta/EventManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Debug.h"
#include "game/GameModeButton.h"
#include "meta/EventTime.h"
#include "meta/GoalsSetter.h"

void EventManager::Awake() {
    ShowModeButton(gameModeButtonJigsaw, false);
    ShowModeButton(gameModeButtonAdventure, false);
}

void EventManager::ShowModeButton(const engine::Ref<engine::GameObject>& button, bool shown) {
    if (engine::GameObject* object = button.Get()) object->SetActive(shown);
}

void EventManager::SetDailyButtonSize(const engine::Vector2& size) {
    engine::GameObject* button = gameModeButtonDaily.Get();
    if (auto* rect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr) rect->sizeDelta = size;
}

void EventManager::Initialize() {
    ShowModeButton(gameModeButtonJigsaw, false);
    ShowModeButton(gameModeButtonAdventure, false);
    // The special event first: the day's goals leave out the event goal when no event can serve it, and the
    // daily challenge takes today's level from the month made just before it.
    StartSpecialEvent();
    CheckCurrent_Calendar();
    CheckCurrent_GeneralEvent();
    RefreshClearCountCache();
    if (GoalsSetter* goals = mainGoalsSetter.Get()) goals->RefreshButtons();
    // A new day under the open main screen: the daily challenge's button shows the new challenge (the event
    // buttons, shown again, refresh themselves).
    if (engine::GameObject* daily = gameModeButtonDaily.Get(); daily && daily->activeInHierarchy())
        if (GameModeButton* button = daily->GetComponent<GameModeButton>(); button && button->isInitialized) button->RefreshItem();
    EventTime::Instance()->Initialize();
}

void EventManager::StartGeneralEvent() {
    CheckCurrent_Calendar();
    CheckCurrent_GeneralEvent();
}

bool EventManager::isDailyChallenge() const {
    return eventInfo_Daily.year != 0 && eventInfo_Daily.year == selectedYear && eventInfo_Daily.month == selectedMonth &&
           eventInfo_Daily.day == selectedDay;
}

void EventManager::RefreshCache() {
    RefreshClearCountCache();
    clearedGoalsList.clear();
}

void EventManager::RefreshClearCountCache() {
    cachedClearCount.clear();
    for (const Event_Goal& goal : eventInfo_Goals.goals) cachedClearCount.push_back(goal.clearCount);
    cachedGoalsCleared = eventInfo_Goals.cleared;
    cachedCanPlaySecret = eventInfo_Goals.CanPlaySecret();
}
