#pragma once
// The calls the game scene's start-up makes into the outside services. Each member names its target; the
// game scene's outside services fill them (scenes/ServicesScene), and an unfilled one (a scene without the
// services) does nothing (a query answers as noted).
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
