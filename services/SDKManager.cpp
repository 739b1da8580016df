/*
 * Starts the game's outside services and passes the install date and ad requests on to them.
 * SetInstallDate and Initialize call the wrappers directly, while SDKStart runs a timed coroutine
 * that can end with the app-open event. Each wrapper pointer is tested before use, so a scene may
 * leave any of them out.
 */
#include "services/SDKManager.h"

#include "engine/core/Engine.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "services/AdMediationManager.h"
#include "services/AttributionManager.h"
#include "services/MapAnalyticsManager.h"
#include "services/SocialManager.h"
#include "services/TypedAnalyticsManager.h"

void SDKManager::SetInstallDate(const std::string& date) {
    installDate = date;
    if (attributionManager) attributionManager->SetInstallDate(date);
    if (mapAnalyticsManager) mapAnalyticsManager->SetInstallDate(date);
    if (typedAnalyticsManager) typedAnalyticsManager->SetInstallDate(date);
    if (socialManager) socialManager->SetInstallDate(date);
    Debug::Log("InstallDate : {0}", date);
}

// This order is not the one events are sent in, where the map-event wrapper comes second and the
// social one last.
void SDKManager::Initialize() {
    if (attributionManager) attributionManager->Initialize();
    if (socialManager) socialManager->Initialize();
    if (typedAnalyticsManager) typedAnalyticsManager->Initialize();
    if (mapAnalyticsManager) mapAnalyticsManager->Initialize();
    if (adMediationManager) adMediationManager->Initialize();
}

void SDKManager::SDKStart(bool sendUserAppOpen) {
    Debug::Log("");
    // Ends a sequence that is still waiting, so two quick calls don't send two app-open events. It
    // stops any other coroutine of this component as well.
    StopAllCoroutines();
    startSequence = StartCoroutine(SDKStartSequence(sendUserAppOpen));
}

engine::Routine SDKManager::SDKStartSequence(bool sendUserAppOpen) {
    co_await delay_2sec;
    if (socialManager) socialManager->ActivateApp();
    // The waits add up, so the ads start about 3 s after SDKStart.
    co_await delay_1sec;
    if (adMediationManager) adMediationManager->StartAdMediation();
    if (sendUserAppOpen) SendAnalytics_User_App_Open();
}

void SDKManager::RequestAD_RewardVideo(int num) {
    if (showLog) Debug::Log("");
    if (adMediationManager) adMediationManager->RewardVideo(num);
}

void SDKManager::RequestAD_Interstitial() {
    if (showLog) Debug::Log("");
}

std::string SDKManager::GetCurrentTime() {
    return FormatDate(engine::Engine::Current().clock().LocalNow(), GlobalDefine::dateFormat);
}

const GameManager* GameOf(const SDKManager* sdkManager) { return sdkManager ? sdkManager->gameManager : nullptr; }
