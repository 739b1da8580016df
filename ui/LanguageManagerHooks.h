#pragma once
// The redraws a language switch asks of screens and managers that are not in the game yet: the random
// content picker, the main screen's daily goals and its date label. Each member names its target; an
// unfilled one does nothing (the screen has nothing to redraw yet). When a target lands, LanguageManager
// calls it directly and the member goes.
#include <string>
#include <vector>

#include "foundation/Seam.h"

// The localized text lists of the game modes, in the names GameMode gives them; their lengths are set with
// the scene. GameMode holds them (it derives from this record), the language switch fills them.
struct LocalizedTextLists {
    std::vector<std::string> localizedText_ClearPopup_HardReward;
    std::vector<std::string> localizedText_ClearPopup;
    std::vector<std::string> localizedText_Goals;
    std::vector<std::string> localizedText_TimeUnits;
    std::vector<std::string> localizedText_GameModeButton;
    std::vector<std::string> localizedText_JigsawThemes;
    std::vector<std::string> localizedText_ClearDescription;
};

struct LanguageManagerHooks {
    // The redraws after a switch, called between the game mode's and the interface shell's, in this order:
    // RandomManager.RefreshLocalizedText, mainGoalsSetter.RefreshLocalizedText (the main screen's daily goals),
    // mainTodayTimeSetter.RefreshLocalizedText (its date label).
    Seam<void()> randomManagerRefreshLocalizedText{"LanguageManager.hooks.randomManagerRefreshLocalizedText"};
    Seam<void()> mainGoalsSetterRefreshLocalizedText{"LanguageManager.hooks.mainGoalsSetterRefreshLocalizedText"};
    Seam<void()> mainTodayTimeSetterRefreshLocalizedText{"LanguageManager.hooks.mainTodayTimeSetterRefreshLocalizedText"};
};
