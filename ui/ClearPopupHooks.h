#pragma once
// What the clear popup reads from and tells the events, the collections and the analytics, none of which
// stand in the game yet. Each member is empty until the scene fills it; an empty member does nothing, and
// an empty query answers as noted. When a target lands, the popup reaches it directly and the member goes.
#include <functional>
#include <string_view>

struct ClearPopupHooks {
    struct Date {
        int year = 0, month = 0, day = 0;
    };
    struct Progress {
        int cleared = 0, total = 0;
    };
    // CollectionManager.clearedPixelLevel: the level just joined the pixel-art collection. Empty: false.
    std::function<bool()> clearedPixelLevel;
    // EventManager.selectedYear / selectedMonth / selectedDay: the calendar day being played. Empty: no line.
    std::function<Date()> selectedDate;
    // JigsawModule.clearCount and the current picture's square count. Empty: no line.
    std::function<Progress()> jigsawProgress;
    // The adventure's cleared levels (out of 50), whether it is complete, its current level button's level
    // and AdventureManager.RefreshLevelButton. Empty: no line, not complete, level 0, nothing.
    std::function<int()> adventureClearedLevels;
    std::function<bool()> adventureComplete;
    std::function<int()> adventureCurrentLevel;
    std::function<void()> adventureRefreshLevelButton;
    // SDKManager.SendAnalytics_C_Scene_Clear with the button's name ("close", "retry", "next").
    std::function<void(std::string_view button)> sendAnalytics_C_Scene_Clear;
};
