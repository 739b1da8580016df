#pragma once
// The localized text lists of the game modes, in the names GameMode gives them; their lengths are set with
// the scene. GameMode holds them (it derives from this record), the language switch fills them.
#include <string>
#include <vector>

struct LocalizedTextLists {
    std::vector<std::string> localizedText_ClearPopup_HardReward;
    std::vector<std::string> localizedText_ClearPopup;
    std::vector<std::string> localizedText_Goals;
    std::vector<std::string> localizedText_TimeUnits;
    std::vector<std::string> localizedText_GameModeButton;
    std::vector<std::string> localizedText_JigsawThemes;
    std::vector<std::string> localizedText_ClearDescription;
};
