#pragma once
// The calls the tab transition makes into the game mode and the interface shell, which are not in the game
// yet. Each member names its target; when that manager lands, TransitionEX calls it directly and the
// member goes (and the tab type moves to the game mode's header with it). Until then a tab change is
// recorded nowhere, the screen is at scale 1, and the window name stays with these two members.
#include <functional>
#include <string>

// The main-screen tab.
enum class SceneType { Main = 0, DailyChallenge = 1, Collections = 2, Event = 3, Settings = 4, Language = 5, Help = 6 };

struct TransitionHooks {
    // GameMode.ChangeScene: records the tab now asked for.
    std::function<void(SceneType)> gameModeChangeScene = [](SceneType) {};
    // UIManager.currentScale: the scale of the last screen fit.
    std::function<float()> uiManagerCurrentScale = [] { return 1.f; };
    // UIManager.currentWindowReport: the last window name asked for.
    std::function<std::string()> uiManagerCurrentWindowReport = [] { return std::string(); };
    // UIManager.OpenWindow(name, no previous name): changes the window name.
    std::function<void(const std::string&)> uiManagerOpenWindow = [](const std::string&) {};
};
