#pragma once
// The calls the level gate and the level-start tutorials make into the popups, the interface shell, the
// level start and the events, which are not in the game yet. Each member names its target and is empty
// until the scene fills it; an empty member does nothing (a query answers as noted). When a target lands,
// the caller reaches it directly and the member goes.
#include <functional>
#include <string>

// A day of the daily-challenge calendar; year 0 is no date.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct TutorialHooks {
    // ---- Popups ----
    // MainButtonManager.OpenPopup_RateUs: the rating popup.
    std::function<void()> mainButtonManagerOpenPopup_RateUs;
    // MainButtonManager.OpenPopup_TutorialBubble_0 / _1 (kind): a base or overlay kind's tutorial.
    std::function<void(int kind)> mainButtonManagerOpenPopup_TutorialBubble_0;
    std::function<void(int kind)> mainButtonManagerOpenPopup_TutorialBubble_1;
    // PopupList.OpenPopup_Tutorial_Item (booster): a booster's tutorial.
    std::function<void(int booster)> popupListOpenPopup_Tutorial_Item;
    // PopupList.small_Unlimited: the small banner saying the booster is free for this level.
    std::function<void()> popupListOpenSmall_Unlimited;

    // ---- Interface shell ----
    // UIManager.OpenWindow(name); UIManager.currentWindow = name; UIManager.TimePause(paused).
    std::function<void(const std::string& name)> uiManagerOpenWindow;
    std::function<void(const std::string& name)> uiManagerSetCurrentWindow;
    std::function<void(bool paused)> uiManagerTimePause;

    // ---- Level start ----
    // GameManager.GameStart: opens GameManager.level behind the black fade.
    std::function<void()> gameManagerGameStart;

    // ---- Events ----
    // EventManager.selectedYear, selectedMonth, selectedDay; empty: no date is selected.
    std::function<CalendarDate()> eventManagerSelectedDate;
    // The event manager's own copies of what the calendar write-back stores: the selected month's level of
    // that day, and the daily challenge's level.
    std::function<void(const CalendarDate& date, int level)> eventManagerSetCalendarLevel;
    std::function<void(int level)> eventManagerSetDailyLevel;
};
