#pragma once
// The calls the tab transition makes into the game mode and the interface shell. Each member names its
// target; the game mode records the tab. The interface shell is not in the game yet: when it lands,
// TransitionEX calls it directly and its members go. Until then the screen is at scale 1, and the window
// name stays with these two members.
#include <functional>
#include <string>

#include "game/GameMode.h"

struct TransitionHooks {
    // GameMode.ChangeScene: records the tab now asked for.
    std::function<void(SceneType)> gameModeChangeScene = [](SceneType tab) { GameMode::Instance()->ChangeScene(tab); };
    // UIManager.currentScale: the scale of the last screen fit.
    std::function<float()> uiManagerCurrentScale = [] { return 1.f; };
    // UIManager.currentWindowReport: the last window name asked for.
    std::function<std::string()> uiManagerCurrentWindowReport = [] { return std::string(); };
    // UIManager.OpenWindow(name, no previous name): changes the window name.
    std::function<void(const std::string&)> uiManagerOpenWindow = [](const std::string&) {};
};
