#pragma once
// The calls the event manager makes into the event screens, which are not in the game yet. Each member
// names its target and is empty until that screen fills it; an empty member does nothing.
#include <functional>

struct EventManagerHooks {
    // CalendarManager.showReward = true: the calendar shows the month's trophy when it is next shown.
    std::function<void()> calendarManagerShowReward;
    // CalendarManager.stayCurrent = false (the trophies are being built).
    std::function<void()> calendarManagerClearStayCurrent;
    // The jigsaw screen shows the piece (page, piece) uncovered: JigsawPiece.SetClear's screen side and its
    // page's JigsawModule.RefreshClearinfo, which stages a completed picture's reward.
    std::function<void(int page, int piece)> jigsawScreenPieceCleared;
    // The adventure screen shows the step won: its button's LevelButtonSetter.SetClear and
    // AdventureManager.RefreshClearinfo, which stages the completion reward.
    std::function<void(int step)> adventureScreenStepCleared;
};
