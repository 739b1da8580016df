#pragma once
// The calls the language switch makes into the game mode and into screens and managers that are not in the
// game yet. Each member names its target; the game mode's reach it by default. When another target lands,
// LanguageManager calls it directly and the member goes; until then a switch has nothing more to redraw.
#include <functional>
#include <string>
#include <vector>

// The localized text lists of the game modes, in the names GameMode gives them; their lengths are set with
// the scene. GameMode holds them (it may derive from this record), the language switch fills them.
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
    // GameMode's localized text lists.
    std::function<LocalizedTextLists*()> gameModeLists = GameModeLists;

    // The redraws after a switch: GameMode.RefreshLocalizedText first, UIManager.RefreshLocalizedText
    // last (between them the picker's theme name, the main screen's daily goals and its date label).
    std::function<void()> gameModeRefreshLocalizedText = GameModeRefreshLocalizedText;
    std::function<void()> uiManagerRefreshLocalizedText = [] {};

    // The game mode's lists and redraw (the game mode is in the game; its header needs the lists above).
    static LocalizedTextLists* GameModeLists();
    static void GameModeRefreshLocalizedText();
};
