#pragma once
// The screens of the tabs other than home, each built on a tab page: the settings with their three switches
// and links, the language list, the help cards, the collections with their tabs of picture tiles, the
// running special event's screen, and the calendar's, which shows its title, its tab's picture and a line on
// what it holds until its contents come.
#include "scenes/TabPages.h"

class UIManager;

namespace scenes {

struct SettingsScreen {
    TabPage page;
    CleanButton* languageButton = nullptr;  // leads on to the language list
    CleanButton* helpButton = nullptr;      // leads on to the help cards
};

struct TabScreens {
    TabPage dailyChallenge, collections, event;
    SettingsScreen settings;
    TabPage language, help;
};

// Each screen under `tabArea`; the shell gets the settings screen and its switches, the language manager
// its list's toggles and title.
TabScreens BuildTabScreens(engine::GameObject* tabArea, UIManager& ui);

SettingsScreen BuildSettingsScreen(engine::GameObject* tabArea, UIManager& ui);
TabPage BuildLanguageScreen(engine::GameObject* tabArea);
TabPage BuildHelpScreen(engine::GameObject* tabArea);

}  // namespace scenes
