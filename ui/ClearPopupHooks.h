#pragma once
// What the clear popup reads from and tells the events, the collections and the analytics, none of which
// stand in the game yet. Each member names its target; an unfilled one does nothing, and an unfilled query
// answers as noted. When a target lands, the popup reaches it directly and the member goes.
#include <string_view>

#include "foundation/Seam.h"

struct ClearPopupHooks {
    struct Date {
        int year = 0, month = 0, day = 0;
    };
    struct Progress {
        int cleared = 0, total = 0;
    };
    // CollectionManager.clearedPixelLevel: the level just joined the pixel-art collection. Unfilled: false.
    Seam<bool()> clearedPixelLevel{"ClearPopupSetter.hooks.clearedPixelLevel"};
    // EventManager.selectedYear / selectedMonth / selectedDay: the calendar day being played. Unfilled: no line.
    Seam<Date()> selectedDate{"ClearPopupSetter.hooks.selectedDate"};
    // JigsawModule.clearCount and the current picture's square count. Unfilled: no line.
    Seam<Progress()> jigsawProgress{"ClearPopupSetter.hooks.jigsawProgress"};
    // The adventure's cleared levels (out of 50), whether it is complete, its current level button's level
    // and AdventureManager.RefreshLevelButton. Unfilled: no line, not complete, level 0, nothing.
    Seam<int()> adventureClearedLevels{"ClearPopupSetter.hooks.adventureClearedLevels"};
    Seam<bool()> adventureComplete{"ClearPopupSetter.hooks.adventureComplete"};
    Seam<int()> adventureCurrentLevel{"ClearPopupSetter.hooks.adventureCurrentLevel"};
    Seam<void()> adventureRefreshLevelButton{"ClearPopupSetter.hooks.adventureRefreshLevelButton"};
    // SDKManager.SendAnalytics_C_Scene_Clear with the button's name ("close", "retry", "next").
    Seam<void(std::string_view button)> sendAnalytics_C_Scene_Clear{"ClearPopupSetter.hooks.sendAnalytics_C_Scene_Clear"};
};
