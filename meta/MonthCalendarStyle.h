#pragma once
// The colour themes of the calendar's month grid. The game applies one, MATERIAL: a blue header, white
// body and buttons, black day texts and grey year and month names. The other three are named for the
// grid's style numbers; they are never applied and keep MATERIAL's colours.
#include "engine/core/Math.h"

class MonthCalendar;

class MonthCalendarStyle final {
public:
    enum COLORS_TYPE { GREEN_SEA = 0, RED_CARPET = 1, ORANGE_JUICE = 2, MATERIAL = 3 };

    static inline engine::Color color_header, color_subheader, color_body, color_footer, color_dayTextNormal,
        color_dayTextEvent, color_bubbleEvent, color_bubbleSelectionMarker, color_numberEvent, color_year, color_month,
        color_day, color_dayOfWeek, color_Events, color_ButtonRight, color_ButtonLeft, color_Home;

    // Fills the seventeen colours of `style`.
    static void setColors(int style);
    // Fills them and paints the grid's themed parts with them.
    static void changeUIStyle(MonthCalendar& calendar, int style);
};
