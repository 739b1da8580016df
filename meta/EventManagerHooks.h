#pragma once
// The calls the event manager makes into the event screens, which are not in the game yet. Each seam
// names its target and is filled by that screen when it lands; until then a call does nothing.
#include "foundation/Seam.h"

struct EventManagerHooks {
    // CalendarManager.showReward = true: the calendar shows the month's trophy when it is next shown.
    Seam<void()> calendarManagerShowReward{"EventManager.hooks.calendarManagerShowReward"};
    // CalendarManager.stayCurrent = false (the trophies are being built).
    Seam<void()> calendarManagerClearStayCurrent{"EventManager.hooks.calendarManagerClearStayCurrent"};
};
