#pragma once
// The calls the game scene's start-up makes into the outside services, the consent step and the
// meta-game's panels, none of which stand in the game scene yet. Each member names its target; an
// unfilled one does nothing (a query answers as noted). When a target lands, the start-up calls it directly
// and the member goes.
#include <string>

#include "foundation/Seam.h"

struct StartUpHooks {
    // ---- Outside services, in the order the start-up initialises them ----
    // BasicAnalyticsManager.Initialize, SDKManager.Initialize, PushManager.Initialize.
    Seam<void()> basicAnalyticsInitialize{"GameManager.startUpHooks.basicAnalyticsInitialize"};
    Seam<void()> sdkManagerInitialize{"GameManager.startUpHooks.sdkManagerInitialize"};
    Seam<void()> pushManagerInitialize{"GameManager.startUpHooks.pushManagerInitialize"};
    // SDKManager.SetInstallDate("yyyyMMdd").
    Seam<void(const std::string& date)> sdkManagerSetInstallDate{"GameManager.startUpHooks.sdkManagerSetInstallDate"};
    // AndroidGameServiceManager.useAchievement. Unfilled: false.
    Seam<bool()> gameServiceUseAchievement{"GameManager.startUpHooks.gameServiceUseAchievement"};
    // SDKManager.SDKStart(true), then AndroidGameServiceManager.StartGameServiceActivate.
    Seam<void(bool)> sdkManagerSDKStart{"GameManager.startUpHooks.sdkManagerSDKStart"};
    Seam<void()> gameServiceActivate{"GameManager.startUpHooks.gameServiceActivate"};
    // AndroidGameServiceManager.OnGameServiceAchievementUI.
    Seam<void()> gameServiceAchievementUI{"GameManager.startUpHooks.gameServiceAchievementUI"};

    // ---- Consent ----
    // TrackingConsentManager.ShowConsentView: records the consent, then calls GameManager.SDKInit. Unfilled:
    // SDKInit at once.
    Seam<void()> trackingConsentShowConsentView{"GameManager.startUpHooks.trackingConsentShowConsentView"};
};
