/*
 * Keeps one palette in static colours and paints it onto the themed parts of a month grid.
 * changeUIStyle fills the palette first and then copies each colour into its part, so a later
 * change to the palette reaches a grid only when it is painted again.
 */
#include "meta/MonthCalendarStyle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MonthCalendar.h"

namespace {

using engine::Color;

// Works for any component with a color member, here images and texts. A part that is not set is
// skipped, so a grid may leave some out.
template <class T>
void Paint(const engine::Ref<T>& part, Color color) {
    if (T* p = part.Get()) p->color = color;
}

}  // namespace

// The style number is unnamed because it has no effect: each value gives the same colours.
void MonthCalendarStyle::setColors(int) {
    const Color white = Color::White(), black = Color::Black();
    color_header = Color::FromRGBA8(33, 150, 243);
    color_subheader = Color::FromRGBA8(0, 112, 128);
    color_body = color_footer = color_ButtonRight = color_ButtonLeft = color_Home = white;
    color_dayTextNormal = color_day = color_dayOfWeek = color_Events = black;
    color_dayTextEvent = Color::FromRGBA8(200, 200, 200);
    color_bubbleEvent = color_bubbleSelectionMarker = Color::FromRGBA8(21, 101, 192);
    color_numberEvent = Color::FromRGBA8(238, 105, 105);
    color_year = color_month = Color::FromRGBA8(50, 50, 50);
}

void MonthCalendarStyle::changeUIStyle(MonthCalendar& calendar, int style) {
    setColors(style);
    Paint(calendar.theme_Header, color_header);
    Paint(calendar.theme_SubHeader, color_subheader);
    Paint(calendar.theme_Body, color_body);
    Paint(calendar.theme_Footer, color_footer);
    Paint(calendar.theme_Year, color_year);
    Paint(calendar.theme_Month, color_month);
    Paint(calendar.theme_Day_Title1, color_day);
    Paint(calendar.theme_Day_Title2, color_dayOfWeek);
    Paint(calendar.theme_NumberEvents, color_numberEvent);
    Paint(calendar.theme_Events, color_Events);
    Paint(calendar.theme_Left_btn, color_ButtonLeft);
    Paint(calendar.theme_Right_btn, color_ButtonRight);
    Paint(calendar.theme_Calendar_Btn, color_Home);
}
