#pragma once
// The daily-challenge calendar screen, the object the main screen's calendar tab shows: a white month card
// (the month's name and year between the arrows to the months before and after, the weekdays from Sunday
// and the 37 day cells, each cleared day showing its board picture) that a swipe turns to the next or
// previous stored month, under it the shelf of month trophies, and at the bottom the button that plays the
// selected day. The event manager and the trophy shelf are handed the screen; the shelf's trophies move into
// it.
#include "scenes/TabPages.h"

namespace engine {
class GameObject;
}

class CalendarManager;

namespace scenes {

// The main screen's daily-challenge tab: its page under `tabArea`, titled "Daily Challenge" with the back
// button, holding the calendar screen.
TabPage BuildCalendarTab(engine::GameObject* tabArea);

// Builds the screen over `body` (a tab page's body, stretched: 680 units wide at most) and returns its
// controller, which wakes when the page is first shown.
CalendarManager* BuildCalendarScreen(engine::GameObject* body);

// The calendar's popups, opened by the screen: the first visit's tutorial ("Fullscreen.Calendar") and the
// month trophy of a month just cleared to its last day ("Fullscreen.Trophy").
void RegisterCalendarPopups();

}  // namespace scenes
