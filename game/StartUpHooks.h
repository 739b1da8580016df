#pragma once
// The calls the game scene's start-up makes into the outside services, the consent popups and the platform,
// none of which stand in the game scene yet. Each member names its target and is empty until the scene fills
// it; an empty member does nothing (a query answers as noted). When a target lands, the start-up calls it
// directly and the member goes.
#include <functional>
#include <string>

struct StartUpHooks {
    // ---- Outside services, in the order the start-up initialises them ----
    // BasicAnalyticsManager.Initialize, SDKManager.Initialize, PushManager.Initialize.
    std::function<void()> basicAnalyticsInitialize;
    std::function<void()> sdkManagerInitialize;
    std::function<void()> pushManagerInitialize;
    // SDKManager.SetInstallDate("yyyyMMdd").
    std::function<void(const std::string& date)> sdkManagerSetInstallDate;
    // AndroidGameServiceManager.useAchievement. Empty: false.
    std::function<bool()> gameServiceUseAchievement;
    // SDKManager.SDKStart(true), then AndroidGameServiceManager.StartGameServiceActivate.
    std::function<void(bool)> sdkManagerSDKStart;
    std::function<void()> gameServiceActivate;
    // AndroidGameServiceManager.OnGameServiceAchievementUI.
    std::function<void()> gameServiceAchievementUI;

    // ---- Consent ----
    // PopupList.OpenPopup_Agree(agree_GDPR_KO / agree_GDPR_EU); its button goes on with the start-up. Empty:
    // there is no popup to wait for, so the start-up goes on at once.
    std::function<void()> popupListOpenAgree_KO;
    std::function<void()> popupListOpenAgree_EU;
    // TrackingConsentManager.ShowConsentView: records the consent, then calls GameManager.SDKInit. Empty:
    // SDKInit at once.
    std::function<void()> trackingConsentShowConsentView;

    // ---- The interface shell ----
    // The back key's owners before the shell: the open middle popup, the clear popup, the reward panel, the
    // trophy panel and an event tutorial, in that order; each answers whether it took the key. Empty: not
    // open (false).
    std::function<bool()> backButtonMiddlePopup;
    std::function<bool()> backButtonClearPopup;
    std::function<bool()> backButtonPanelReward;
    std::function<bool()> backButtonPanelTrophy;
    std::function<bool()> backButtonEventTutorial;
    // VersionManager.LogCurrentVersion.
    std::function<void()> versionManagerLogCurrentVersion;
};
