#pragma once
// The pictures of the main screen's tabs, baked by the build into the atlas "atlasTabs" in the night
// violet and candy tones of the bars and the popups: the footer's five tab icons and the raised plate of the
// chosen tab, the round back button of a tab's screen, the settings' on/off switch and row icons, the plate
// of a list row (sliced: rows of any size keep their rounded corners), the gold plate and tick of the chosen
// language, and the card a help topic sits on.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kTabAtlas = "atlasTabs";

struct TabSpriteNames final {
    TabSpriteNames() = delete;
    // The footer's icons, by tab: home, calendar, collection, event, settings.
    static constexpr std::array<std::string_view, 5> tabIcon{"Tab_Home", "Tab_Calendar", "Tab_Collection", "Tab_Event",
                                                             "Tab_Settings"};
    static constexpr std::string_view tabSelected = "Tab_Selected";  // the raised plate behind the chosen tab
    static constexpr std::string_view back = "Tab_Back";             // a tab screen's round back button
    static constexpr std::string_view switchOff = "Tab_SwitchOff";   // the switch's track with its knob left
    static constexpr std::string_view switchOn = "Tab_SwitchOn";     // ... lit, with its knob right
    static constexpr std::string_view row = "Tab_Row";               // a list row's plate (sliced)
    static constexpr std::string_view rowChosen = "Tab_RowChosen";   // the chosen row's gold plate (sliced)
    static constexpr std::string_view tick = "Tab_Tick";             // the chosen language's tick
    static constexpr std::string_view card = "Tab_Card";             // a help topic's card (sliced)
    static constexpr std::string_view sound = "Tab_IconSound";
    static constexpr std::string_view vibration = "Tab_IconVibration";
    static constexpr std::string_view notification = "Tab_IconNotification";
    static constexpr std::string_view language = "Tab_IconLanguage";
    static constexpr std::string_view help = "Tab_IconHelp";
    static constexpr std::string_view contact = "Tab_IconContact";
    static constexpr std::string_view privacy = "Tab_IconPrivacy";
    static constexpr std::string_view moreGames = "Tab_IconMoreGames";
};

// Canvas units of the pictures; each is painted at twice its size.
inline constexpr float kTabDetail = 2;
inline constexpr float kTabIconSize = 64;
inline constexpr engine::Vector2 kTabSelectedSize{128, 112};
inline constexpr float kTabBackSize = 72;
inline constexpr engine::Vector2 kSwitchSize{112, 58};
inline constexpr float kRowIconSize = 56;
inline constexpr float kTickSize = 44;
inline constexpr int kRowBorder = 36;  // pixels of a row's and a card's corners kept when stretched

std::vector<PaintedSprite> PaintTabSprites();
// Adds the atlas to the current engine's registry (baked, or painted on the first call of a run without it).
void RegisterTabSprites();

}  // namespace scenes
