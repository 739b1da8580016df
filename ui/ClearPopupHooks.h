#pragma once
// What the clear popup tells the analytics, which do not stand in the game yet. An unfilled member does
// nothing. When the analytics land, the popup reaches them directly and the member goes.
#include <string_view>

#include "foundation/Seam.h"

struct ClearPopupHooks {
    // SDKManager.SendAnalytics_C_Scene_Clear with the button's name ("close", "retry", "next").
    Seam<void(std::string_view button)> sendAnalytics_C_Scene_Clear{"ClearPopupSetter.hooks.sendAnalytics_C_Scene_Clear"};
};
