#pragma once
// What the clear popup tells the analytics, which do not stand in the game yet. Each member is empty until
// the scene fills it; an empty member does nothing. When a target lands, the popup reaches it directly and
// the member goes.
#include <functional>
#include <string_view>

struct ClearPopupHooks {
    // SDKManager.SendAnalytics_C_Scene_Clear with the button's name ("close", "retry", "next").
    std::function<void(std::string_view button)> sendAnalytics_C_Scene_Clear;
};
