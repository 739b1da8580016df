#pragma once
// The main screen's tabs: the footer across the bottom with its five tabs (home, the daily challenge's
// calendar, the collections, the special event, the settings), and the tab area above it where each tab's
// screen slides in from the side its place in the footer says. The settings screen leads on to the language
// list and the help cards, two more screens of the same slide. The event tab shows the running special
// event's screen (the jigsaw's or the adventure's) and asks for that screen's window name.
//
// The footer's toggles (a tab bar of their own) switch the highlight of the chosen tab, slide its screen
// in, and ask for its window name; each screen's back button and the back key lead back (to the settings
// from the language list and the help, to the home tab from the others).
#include <array>

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class GameManager;
class TransitionEX;
class UIManager;

namespace scenes {

struct MainTabsObjects {
    engine::GameObject* tabArea = nullptr;  // the screen above the footer, where the tab screens lie
    engine::GameObject* footer = nullptr;
    // The pages by tab (SceneType order: home, daily challenge, collections, event, settings, language, help).
    std::array<engine::GameObject*, 7> pages{};
    std::array<engine::Toggle*, 5> footerToggles{};  // home, daily challenge, collections, event, settings
    TransitionEX* transition = nullptr;
};

// The tab area over `mainCanvas` and the home tab's page in it, where the main screen's level map and play
// button go. Call before the top bar is made, so that the bar lies over the tab screens.
engine::GameObject* BuildTabArea(engine::GameObject* mainCanvas);

// The footer and the other tabs' screens; hands the shell the home tab's toggle, the screens' back buttons,
// the settings screen with its switches, and the language manager its list's toggles and title. Call once
// BuildTabArea has made the tab area, after the top bar.
MainTabsObjects BuildMainTabs(engine::GameObject* mainCanvas, UIManager& ui);

}  // namespace scenes
