#pragma once
// The calls the game modes and their buttons make into the interface shell and the events, which are not
// in the game yet. Each member names its target; when that target lands, the caller reaches it directly
// and the member goes (the running special event's kind moves to the event records with it). Until then
// no window opens, no special event runs and nothing is cleared.
#include <functional>
#include <string>

// The running special event; stored as its integer.
enum class SpecialEventType : int { NONE = 0, JIGSAW_PUZZLE = 1, ADVENTURE = 2, DEBUG_RESET = 3 };

struct GameModeHooks {
    // UIManager.OpenWindow(name): the screen of that window name comes up.
    std::function<void(const std::string&)> uiManagerOpenWindow = [](const std::string&) {};
    // EventManager.currentEvent: the special event that runs.
    std::function<SpecialEventType()> eventManagerCurrentEvent = [] { return SpecialEventType::NONE; };
    // EventManager.eventInfo_Daily.cleared, eventInfo_Jigsaw.cleared, eventInfo_Adventure.cleared.
    std::function<bool()> eventManagerDailyCleared = [] { return false; };
    std::function<bool()> eventManagerJigsawCleared = [] { return false; };
    std::function<bool()> eventManagerAdventureCleared = [] { return false; };
    // RandomManager.currentJigsawTheme_Localized: the running jigsaw theme's name in the player's language.
    std::function<std::string()> randomManagerCurrentJigsawTheme_Localized = [] { return std::string(); };
};
