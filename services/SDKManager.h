#pragma once
// The one component through which the game reaches its outside services. It initialises the service
// wrappers in a fixed order, holds the first-install date every event carries, runs the delayed start
// sequence once the player has passed the consent step, forwards rewarded-video requests to the ad
// mediation, and fans every analytics event out to the four event wrappers (attribution, map-event
// analytics, typed-event analytics, social, in that order), each with the same name and log date.
// Its operations live in two files: SDKManager.cpp (start-up, start sequence, ads) and SDKManagerEvents.cpp
// (the event senders and the two milestones).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/EventWrapper.h"

class AdMediationManager;
class AttributionManager;
class GameManager;
class MapAnalyticsManager;
class SocialManager;
class TypedAnalyticsManager;

class SDKManager final : public engine::Component {
public:
    // ---- References (scene data) ----
    GameManager* gameManager = nullptr;
    AttributionManager* attributionManager = nullptr;
    MapAnalyticsManager* mapAnalyticsManager = nullptr;
    TypedAnalyticsManager* typedAnalyticsManager = nullptr;
    SocialManager* socialManager = nullptr;
    AdMediationManager* adMediationManager = nullptr;

    engine::WaitRealSeconds delay_2sec{2.0};
    engine::WaitRealSeconds delay_1sec{1.0};
    std::string installDate{kUnsetInstallDate};  // "yyyyMMdd"
    bool showLog = false;  // each ad request and each event sender logs its log prefix

    // ---- Start-up and the start sequence (SDKManager.cpp) ----
    // Stores the first-install date here and in the four event wrappers.
    void SetInstallDate(const std::string& date);
    // Attribution, social, typed-event analytics, map-event analytics, ad mediation, in that order.
    void Initialize();
    // The delayed start sequence; a second call starts it again from the beginning: 2 s of real time, the
    // social activation, 1 s more, the ad mediation's start, then (when asked) the app-open event.
    void SDKStart(bool sendUserAppOpen);
    engine::Routine SDKStartSequence(bool sendUserAppOpen);
    // A rewarded video for reward slot `num` (0 to 5, and the reward popups' slot).
    void RequestAD_RewardVideo(int num);
    // The game shows no interstitial ads.
    void RequestAD_Interstitial();
    // Today on the device's local clock, "yyyyMMdd": the log date of every event.
    static std::string GetCurrentTime();

    // ---- The event senders (SDKManagerEvents.cpp) ----
    void SendAnalytics_User_App_Open();
    void SendAnalytics_I_Scene_Play();
    void SendAnalytics_I_Scene_Clear();
    void SendAnalytics_I_Scene_Fail();
    // The window is not sent as given: the wrappers report the shell's current window.
    void SendAnalytics_I_Scene(std::string_view sceneName);
    void SendAnalytics_C_Scene_Clear(std::string_view action);
    void SendAnalytics_C_Scene_Fail(std::string_view action);
    void SendAnalytics_C_Scene_MoveMore(std::string_view action);
    void SendAnalytics_C_Scene(std::string_view action);
    // Only `itemName` (the booster number) is sent.
    void SendAnalytics_C_Item_Get(std::string_view description, std::string_view itemName, int count);
    void SendAnalytics_C_Item_Use(std::string_view description, std::string_view itemName, int count);
    // A rewarded video started showing: also counts the view for the tenth-view milestone.
    void SendAnalytics_Video_Ads_Show();
    void SendAnalytics_Video_Ads_Reward();
    // A one-time milestone ("i_app_open", "i_ad_rewerd_view").
    void SendAnalytics_Accumulated(const std::string& currentTime, std::string_view eventName);

private:
    engine::RoutineHandle startSequence;
};
