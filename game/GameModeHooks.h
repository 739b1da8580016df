#pragma once
// The call the game modes make into the interface shell: a finished level's home window comes up. Until the
// scene fills it no window opens.
#include <functional>
#include <string>

#include "meta/EventTypes.h"

struct GameModeHooks {
    // UIManager.OpenWindow(name): the screen of that window name comes up.
    std::function<void(const std::string&)> uiManagerOpenWindow = [](const std::string&) {};
};
