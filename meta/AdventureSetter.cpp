/*
 * Turns the adventure record into button states: for each list entry that still has a button it
 * looks up the level, works out the status and hands both over.
 */
#include "meta/AdventureSetter.h"

#include "meta/EventManager.h"
#include "ui/LevelButtonSetter.h"

// The index counts from 0 and the record's levels from 1: with clearedLevel 3 and currentLevel 4,
// indices 0 to 2 are cleared, 3 is current and 4 is locked.
int AdventureSetter::GetStatus(const EventInfo_Adventure& adventure, int index) {
    if (index <= adventure.clearedLevel - 1) return LevelButtonSetter::kCleared;
    if (index == adventure.currentLevel - 1) return LevelButtonSetter::kCurrent;
    return LevelButtonSetter::kLocked;
}

void AdventureSetter::SetLevelButtons() {
    const EventInfo_Adventure& adventure = EventManager::Instance()->eventInfo_Adventure;
    for (std::size_t i = 0; i < levelButtonSetters.size(); ++i) {
        LevelButtonSetter* button = levelButtonSetters[i].Get();
        if (!button) continue;
        // A record shorter than the path leaves the buttons past its end without a level.
        const int level = i < adventure.levelList.size() ? adventure.levelList[i] : 0;
        button->Initialize(static_cast<int>(i), level, GetStatus(adventure, static_cast<int>(i)));
    }
}

LevelButtonSetter* AdventureSetter::Button(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= levelButtonSetters.size()) return nullptr;
    return levelButtonSetters[static_cast<std::size_t>(index)].Get();
}
