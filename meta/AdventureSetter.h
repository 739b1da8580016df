#pragma once
// The adventure path of the template "Prefabs/Adventure/Adventure": its 50 level buttons in path order.
// Each button shows its place on the path and plays that step's level; the steps before the current one
// are cleared, the current one is playable, the rest are locked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EventInfo_Adventure;
class LevelButtonSetter;

class AdventureSetter final : public engine::Component {
public:
    std::vector<engine::Ref<LevelButtonSetter>> levelButtonSetters;

    // Every button's level and status from the adventure record.
    void SetLevelButtons();
    void Initialize() { SetLevelButtons(); }
    // The status of button `index` (from 0): cleared, current or locked.
    static int GetStatus(const EventInfo_Adventure& adventure, int index);
    LevelButtonSetter* Button(int index) const;
};
