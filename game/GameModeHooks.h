#pragma once
// What the game modes' buttons read of the events, which are not in the game yet. Each member names its
// target; an unfilled one answers as noted (no special event runs and nothing is cleared). When the
// target lands, the button reaches it directly and the member goes (the running special event's kind moves
// to the event records with it).
#include <string>

#include "foundation/Seam.h"

// The running special event; stored as its integer.
enum class SpecialEventType : int { NONE = 0, JIGSAW_PUZZLE = 1, ADVENTURE = 2, DEBUG_RESET = 3 };

struct GameModeHooks {
    // EventManager.currentEvent: the special event that runs. Unfilled: none.
    Seam<SpecialEventType()> eventManagerCurrentEvent{"GameMode.hooks.eventManagerCurrentEvent"};
    // EventManager.eventInfo_Daily.cleared, eventInfo_Jigsaw.cleared, eventInfo_Adventure.cleared.
    Seam<bool()> eventManagerDailyCleared{"GameMode.hooks.eventManagerDailyCleared"};
    Seam<bool()> eventManagerJigsawCleared{"GameMode.hooks.eventManagerJigsawCleared"};
    Seam<bool()> eventManagerAdventureCleared{"GameMode.hooks.eventManagerAdventureCleared"};
    // RandomManager.currentJigsawTheme_Localized: the running jigsaw theme's name in the player's language.
    Seam<std::string()> randomManagerCurrentJigsawTheme_Localized{"GameMode.hooks.randomManagerCurrentJigsawTheme_Localized"};
};
