#pragma once
// The calls the interface shell makes into managers and popups that are not in the game yet. Each member
// names its target and is empty until the scene fills it; an empty member does nothing. When a target
// lands, UIManager calls it directly and the member goes.
#include <functional>
#include <string>

struct UIManagerHooks {
    // ---- Window names ----
    // SDKManager.SendAnalytics_I_Scene: reports the window name asked for last as the current screen.
    std::function<void(const std::string& window)> sdkManagerSendAnalytics_I_Scene;
    // The open middle popup's OnButton_Help_TutorialOff: the help screen's tutorial closes.
    std::function<void()> middlePopupHelpTutorialOff;

    // ---- Screen fit and popups ----
    // UIManager.ResolutionSet: the layout fitted to the screen again.
    std::function<void()> resolutionSet;
    // CoinButtonSetter.RefreshCoin: the top-bar coin button shows the coins.
    std::function<void()> coinButtonRefreshCoin;
};
