// The event senders: each hands its event to the attribution, map-event analytics, typed-event analytics and
// social wrappers, in that order, with today's date as the log date; and the two one-time milestones, the
// tenth app open and the tenth rewarded video shown.
#include <string>

#include "foundation/Debug.h"
#include "foundation/UserData.h"
#include "services/AttributionManager.h"
#include "services/MapAnalyticsManager.h"
#include "services/SDKManager.h"
#include "services/SocialManager.h"
#include "services/TypedAnalyticsManager.h"

namespace {

constexpr int kMilestoneCount = 10;

// Calls the same builder on each wrapper that stands in the scene.
template <class Build>
void FanOut(SDKManager& sdk, Build build) {
    // The builder is a generic lambda compiled for each wrapper type, so all four must offer the
    // method it calls, even one the scene leaves out. The order of these lines is the order of
    // sending.
    if (sdk.attributionManager) build(*sdk.attributionManager);
    if (sdk.mapAnalyticsManager) build(*sdk.mapAnalyticsManager);
    if (sdk.typedAnalyticsManager) build(*sdk.typedAnalyticsManager);
    if (sdk.socialManager) build(*sdk.socialManager);
}

// Counts one more under `countKey`; at the tenth, once per installation (`sentKey`), the milestone goes.
void CountTowardsMilestone(SDKManager& sdk, const std::string& logDate, const char* countKey, const char* sentKey, const char* milestone) {
    // Counts first and tests after, so the tenth call itself sends: a stored 9 becomes 10, and 10
    // < 10 is false. The count goes on rising after the milestone has gone.
    const int count = UserData::AddCount(countKey, 1);
    // The flag, not the count, stops a second sending. As the test isn't for exactly ten, a count
    // of 12 with no flag stored still sends on the next call.
    if (UserData::LoadData(sentKey, false) || count < kMilestoneCount) return;
    sdk.SendAnalytics_Accumulated(logDate, milestone);
    // Saved after sending, so a run that ends between the two lines sends the milestone again
    // instead of losing it.
    UserData::SaveData(sentKey, true);
}

}  // namespace

void SDKManager::SendAnalytics_User_App_Open() {
    // One reading of the date serves both the event and the milestone, so the two agree even when
    // midnight passes between them.
    const std::string logDate = GetCurrentTime();
    // Capturing by reference is enough, as FanOut calls the lambda before it returns and keeps no
    // copy.
    FanOut(*this, [&](auto& wrapper) { wrapper.UserAppOpen(logDate, "user_app_open"); });
    Debug::Log("First event : {0}", "user_app_open");
    // The two upper-case texts are storage keys: renaming the first restarts the count, and
    // renaming the second lets the milestone go out again.
    CountTowardsMilestone(*this, logDate, "APP_OPEN_COUNT", "SEND_APP_OPEN_COUNT", "i_app_open");
}

void SDKManager::SendAnalytics_I_Scene_Play() {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ImpressionScenePlay(logDate, "i_scene_play"); });
}

void SDKManager::SendAnalytics_I_Scene_Clear() {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ImpressionSceneClear(logDate, "i_scene_clear"); });
}

void SDKManager::SendAnalytics_I_Scene_Fail() {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ImpressionSceneFail(logDate, "i_scene_fail"); });
}

void SDKManager::SendAnalytics_I_Scene(std::string_view sceneName) {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ImpressionScene(logDate, "i_scene", sceneName); });
}

void SDKManager::SendAnalytics_C_Scene_Clear(std::string_view action) {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    // The four click senders share ClickScene, so the event name alone tells a click after a clear
    // from one after a fail.
    FanOut(*this, [&](auto& wrapper) { wrapper.ClickScene(logDate, "c_scene_clear", action); });
}

void SDKManager::SendAnalytics_C_Scene_Fail(std::string_view action) {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ClickScene(logDate, "c_scene_fail", action); });
}

void SDKManager::SendAnalytics_C_Scene_MoveMore(std::string_view action) {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ClickScene(logDate, "c_scene_movemore", action); });
}

void SDKManager::SendAnalytics_C_Scene(std::string_view action) {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ClickScene(logDate, "c_scene", action); });
}

void SDKManager::SendAnalytics_C_Item_Get(std::string_view description, std::string_view itemName, int count) {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    // Getting and using an item go through the same ClickItem call, told apart by the event name.
    FanOut(*this, [&](auto& wrapper) { wrapper.ClickItem(logDate, "c_item_get", description, itemName, count); });
}

void SDKManager::SendAnalytics_C_Item_Use(std::string_view description, std::string_view itemName, int count) {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ClickItem(logDate, "c_item_use", description, itemName, count); });
}

void SDKManager::SendAnalytics_Video_Ads_Show() {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ImpressionAds(logDate, "Video_Ads_Show"); });
    // Only showing a video counts; SendAnalytics_Video_Ads_Reward leaves the count alone. On the
    // tenth view the milestone follows the view's own event.
    CountTowardsMilestone(*this, logDate, "REWARD_VIEW_COUNT", "SEND_REWARD_VIEW_COUNT", "i_ad_rewerd_view");
}

void SDKManager::SendAnalytics_Video_Ads_Reward() {
    if (showLog) Debug::Log("");
    const std::string logDate = GetCurrentTime();
    FanOut(*this, [&](auto& wrapper) { wrapper.ImpressionAds(logDate, "Video_Ads_Reward"); });
}

// Doesn't look at the sent flag, so a direct call sends every time; the once-only rule is kept in
// CountTowardsMilestone. The date comes from the caller, and the log line appears whatever showLog
// says.
void SDKManager::SendAnalytics_Accumulated(const std::string& currentTime, std::string_view eventName) {
    Debug::Log("{0}", eventName);
    FanOut(*this, [&](auto& wrapper) { wrapper.ImpressionAccumulated(currentTime, eventName); });
}
