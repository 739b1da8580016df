#pragma once
// The call the interface shell makes into the analytics. The game scene's outside services fill it
// (scenes/ServicesScene); unfilled, it does nothing.
#include <string>

#include "foundation/Seam.h"

struct UIManagerHooks {
    // SDKManager.SendAnalytics_I_Scene: reports the window name asked for last as the current screen.
    Seam<void(const std::string& window)> sdkManagerSendAnalytics_I_Scene{"UIManager.hooks.sdkManagerSendAnalytics_I_Scene"};
};
