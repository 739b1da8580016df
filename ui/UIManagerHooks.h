#pragma once
// The call the interface shell makes into the analytics, which is not in the game yet. An unfilled member
// does nothing. When the analytics land, UIManager calls them directly and the member goes.
#include <string>

#include "foundation/Seam.h"

struct UIManagerHooks {
    // SDKManager.SendAnalytics_I_Scene: reports the window name asked for last as the current screen.
    Seam<void(const std::string& window)> sdkManagerSendAnalytics_I_Scene{"UIManager.hooks.sdkManagerSendAnalytics_I_Scene"};
};
