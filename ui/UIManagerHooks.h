#pragma once
// The calls the interface shell makes into the analytics and the settings, which are not in the game yet.
// Each member names its target; an unfilled one does nothing. When a target lands, UIManager calls it
// directly and the member goes.
#include <string>

#include "foundation/Seam.h"

struct UIManagerHooks {
    // SDKManager.SendAnalytics_I_Scene: reports the window name asked for last as the current screen.
    Seam<void(const std::string& window)> sdkManagerSendAnalytics_I_Scene{"UIManager.hooks.sdkManagerSendAnalytics_I_Scene"};
    // UIManager.Initialize_Settings: the sound, haptics and language switches from the store.
    Seam<void()> initializeSettings{"UIManager.hooks.initializeSettings"};
};
