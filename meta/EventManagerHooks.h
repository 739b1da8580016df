#pragma once
// The calls the event manager makes into the event screens, which are not in the game yet. Each seam
// names its target and is filled by that screen when it lands; until then a call does nothing.
#include "foundation/Seam.h"

struct EventManagerHooks {
    // CalendarManager.showReward = true: the calendar shows the month's trophy when it is next shown.
    Seam<void()> calendarManagerShowReward{"EventManager.hooks.calendarManagerShowReward"};
    // CalendarManager.stayCurrent = false (the trophies are being built).
    Seam<void()> calendarManagerClearStayCurrent{"EventManager.hooks.calendarManagerClearStayCurrent"};
    // The jigsaw screen shows the piece (page, piece) uncovered: JigsawPiece.SetClear's screen side and its
    // page's JigsawModule.RefreshClearinfo, which stages a completed picture's reward.
    Seam<void(int page, int piece)> jigsawScreenPieceCleared{"EventManager.hooks.jigsawScreenPieceCleared"};
    // The adventure screen shows the step won: its button's LevelButtonSetter.SetClear and
    // AdventureManager.RefreshClearinfo, which stages the completion reward.
    Seam<void(int step)> adventureScreenStepCleared{"EventManager.hooks.adventureScreenStepCleared"};
};
