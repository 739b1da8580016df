#pragma once
// What the level gate asks of the events, which are not in the game yet: the selected calendar day and the
// event manager's own copies of what the calendar write-back stores. Each member names its target; an
// unfilled one does nothing (a query answers as noted). When the target lands, the gate calls it directly
// and the member goes.
#include "foundation/Seam.h"

// A day of the daily-challenge calendar; year 0 is no date.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct TutorialHooks {
    // EventManager.selectedYear, selectedMonth, selectedDay. Unfilled: no date is selected.
    Seam<CalendarDate()> eventManagerSelectedDate{"TutorialManager.hooks.eventManagerSelectedDate"};
    // The selected month's level of that day, and the daily challenge's level, in the event manager.
    Seam<void(const CalendarDate& date, int level)> eventManagerSetCalendarLevel{"TutorialManager.hooks.eventManagerSetCalendarLevel"};
    Seam<void(int level)> eventManagerSetDailyLevel{"TutorialManager.hooks.eventManagerSetDailyLevel"};
};
