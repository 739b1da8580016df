#pragma once
// What the clear popup tells the adventure screen and the analytics, neither of which stands in the game
// yet. Each member names its target; an unfilled one does nothing. When a target lands, the popup reaches
// it directly and the member goes.
#include <string_view>

#include "foundation/Seam.h"

struct ClearPopupHooks {
    // AdventureManager.RefreshLevelButton: the adventure screen's current button follows the path.
    Seam<void()> adventureRefreshLevelButton{"ClearPopupSetter.hooks.adventureRefreshLevelButton"};
    // SDKManager.SendAnalytics_C_Scene_Clear with the button's name ("close", "retry", "next").
    Seam<void(std::string_view button)> sendAnalytics_C_Scene_Clear{"ClearPopupSetter.hooks.sendAnalytics_C_Scene_Clear"};
};
