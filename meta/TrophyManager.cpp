/*
 * Fills the trophy shelf from the event manager's calendar months and later passes new shares on
 * to single trophies. Initialize runs the calendar hook first, then CreateTrophy, which makes one
 * object per month and records it in trophyList. SetClearPercent searches that list by month name.
 */
#include "meta/TrophyManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "meta/EventManager.h"
#include "meta/TrophySetter.h"

void TrophyManager::Initialize() {
    // CreateTrophy appends without emptying the list, so a second run would double the shelf.
    if (isInitialized) return;
    Debug::Log("");
    EventManager& events = *EventManager::Instance();
    events.hooks.calendarManagerClearStayCurrent();
    CreateTrophy();
    isInitialized = true;
}

void TrophyManager::CreateTrophy() {
    for (const CalendarLevels& month : EventManager::Instance()->calendarLevels) {
        engine::GameObject* object = engine::Templates::Instantiate(std::string(EventDefine::path_Trophy_Prefab), trophyParent.Get());
        auto* trophy = object ? object->GetComponent<TrophySetter>() : nullptr;
        if (!trophy) {
            Debug::LogWarning("No trophy template; the month {0} has no trophy", month.name);
            continue;
        }
        object->name = month.name;
        object->transform()->localScale = {1, 1, 1};
        // Sets trophyName, the key by which SetClearPercent finds this trophy.
        trophy->Initialize(month.name, month.month, month.clearPercent);
        trophyList.emplace_back(trophy);
    }
}

void TrophyManager::SetClearPercent(const std::string& monthName, float percent) {
    for (const engine::Ref<TrophySetter>& ref : trophyList)
        if (TrophySetter* trophy = ref.Get(); trophy && trophy->trophyName == monthName) {
            trophy->SetClearPercent(percent);
            // The first match ends the search, as a name stands for one month.
            return;
        }
}
