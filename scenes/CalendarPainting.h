#pragma once
// The pictures of the daily-challenge calendar, painted once per run into the atlas "atlasCalendar": the
// disc a day number sits on (tinted: the selection's blue, or white over a board picture), the frame round
// a selected day's picture, the month arrow, the stand-in of a board picture not loaded yet, and the
// calendar page of the tutorial.
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kCalendarAtlas = "atlasCalendar";

struct CalendarSpriteNames final {
    CalendarSpriteNames() = delete;
    static constexpr std::string_view disc = "Calendar_Disc";          // white, tinted
    static constexpr std::string_view frame = "Calendar_Frame";        // sliced rounded frame, white, tinted
    static constexpr std::string_view arrow = "Calendar_Arrow";        // points right; turned for the left one
    static constexpr std::string_view noPicture = "Calendar_NoPicture";  // a day's board picture, not loaded
    static constexpr std::string_view page = "Calendar_Page";          // a calendar page with its rings
};

// Canvas units of the pictures; each is painted at twice its size.
inline constexpr float kCalendarDiscSize = 52;
inline constexpr float kCalendarArrowSize = 68;
inline constexpr float kCalendarPageSize = 150;

std::vector<PaintedSprite> PaintCalendarSprites();
void RegisterCalendarSprites();

}  // namespace scenes
