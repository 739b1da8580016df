/*
 * Carries a request for a rewarded video from a slot number to that slot's reward button.
 * Initialize reads the app key and subscribes the callbacks, and has to come before
 * StartAdMediation, whose routine starts the service with that key after a delay. RewardVideo
 * notes the slot in the pending field, which the service's later callbacks share: the opened one
 * counts the view, the rewarded one pays through Reward, and closing or a failed show clears it.
 */
#include "services/AdMediationManager.h"

#include "engine/ui/Button.h"
#include "foundation/Debug.h"
#include "services/SDKManager.h"
#include "services/ServiceKeys.h"

void AdMediationManager::Initialize() {
    appKey = ServiceKeys::Current().adMediationAppKey;
    Debug::Log("<color=#EC46EB>{0} {1}</color>", engine::AdMediation::kServiceName, engine::AdMediation::kPluginVersion);
    // The reward is reported to the app, not to a server of the game.
    engine::AdMediation::SetClientSideCallbacks(true);
    engine::AdMediation::ValidateIntegration();
    // The callbacks hold a Ref rather than a plain this, because the service keeps them past the
    // end of this call; one that comes when Get gives null does nothing.
    engine::Ref<AdMediationManager> self = this;
    engine::AdMediationCallbacks callbacks;
    callbacks.opened = [self] {
        if (AdMediationManager* m = self.Get()) m->RewardedVideoAdOpenedEvent();
    };
    callbacks.closed = [self] {
        if (AdMediationManager* m = self.Get()) m->RewardedVideoAdClosedEvent();
    };
    callbacks.availabilityChanged = [self](bool available) {
        if (AdMediationManager* m = self.Get()) m->RewardedVideoAvailabilityChangedEvent(available);
    };
    callbacks.started = [self] {
        if (AdMediationManager* m = self.Get()) m->RewardedVideoAdStartedEvent();
    };
    callbacks.ended = [self] {
        if (AdMediationManager* m = self.Get()) m->RewardedVideoAdEndedEvent();
    };
    callbacks.rewarded = [self](const engine::AdPlacement& placement) {
        if (AdMediationManager* m = self.Get()) m->RewardedVideoAdRewardedEvent(placement);
    };
    callbacks.showFailed = [self](int code, const std::string& description) {
        if (AdMediationManager* m = self.Get()) m->RewardedVideoAdShowFailedEvent(code, description);
    };
    callbacks.clicked = [self](const engine::AdPlacement& placement) {
        if (AdMediationManager* m = self.Get()) m->RewardedVideoAdClickedEvent(placement);
    };
    engine::AdMediation::Subscribe(std::move(callbacks));
}

void AdMediationManager::StartAdMediation() { StartCoroutine(StartAdMediationRoutine()); }

engine::Routine AdMediationManager::StartAdMediationRoutine() {
    // Game time: a paused game waits longer.
    co_await secondUpdateDelay;
    engine::AdMediation::Init(appKey);
}

void AdMediationManager::RewardVideo(int num) {
    // One video at a time: a request while one shows would take the slot of the one showing.
    if (pending) return;
    if (!engine::AdMediation::IsRewardedVideoAvailable()) return;
    rewardNum = num;
    // Set before the show call, so a callback that comes while that call still runs already finds
    // its slot. With no video available the method has returned above and the slot stays empty, so
    // the next request is not blocked.
    pending = num;
    engine::AdMediation::ShowRewardedVideo();
}

void AdMediationManager::Reward() {
    if (!pending) {
        Debug::LogWarning("A reward was reported with no video showing: nothing paid");
        return;
    }
    const int slot = *pending;
    // Cleared before the button is pressed: a second report finds nothing to pay, and the button's
    // handler can ask for another video without its new slot being wiped here. The early return
    // below also leaves the slot free.
    pending.reset();
    Debug::Log("Get Reward : {0}", rewardNum);
    // With 7 buttons, slots 0 to 6 pass; -1, 7 or an unset button stops here, before the index is
    // used or the reward event is sent.
    if (slot < 0 || slot >= static_cast<int>(rewardButton.size()) || !rewardButton[static_cast<std::size_t>(slot)]) {
        Debug::LogWarning("Reward slot {0} has no reward button: nothing paid", slot);
        return;
    }
    rewardButton[static_cast<std::size_t>(slot)]->onClick.Invoke();
    if (sdkManager) sdkManager->SendAnalytics_Video_Ads_Reward();
}

void AdMediationManager::Test() { engine::AdMediation::ValidateIntegration(); }

void AdMediationManager::RewardedVideoAdOpenedEvent() {
    Debug::Log("RewardedVideoAdOpenedEvent");
    // The show has started: this is the view that counts.
    if (pending && sdkManager) sdkManager->SendAnalytics_Video_Ads_Show();
}

void AdMediationManager::RewardedVideoAdClosedEvent() {
    Debug::Log("RewardedVideoAdClosedEvent");
    // Closed before its reward, the video pays nothing, now or later.
    pending.reset();
}

void AdMediationManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    Debug::Log("RewardedVideoAvailabilityChangedEvent : {0}", available);
}

void AdMediationManager::RewardedVideoAdStartedEvent() { Debug::Log("RewardedVideoAdStartedEvent"); }

void AdMediationManager::RewardedVideoAdEndedEvent() { Debug::Log("RewardedVideoAdEndedEvent"); }

void AdMediationManager::RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement) {
    Debug::Log("RewardedVideoAdRewardedEvent : {0} {1}", placement.rewardAmount, placement.rewardName);
    Reward();
}

void AdMediationManager::RewardedVideoAdShowFailedEvent(int code, const std::string& description) {
    Debug::Log("RewardedVideoAdShowFailedEvent : {0} {1}", code, description);
    // Frees the slot, or RewardVideo would turn down each later request.
    pending.reset();
}

void AdMediationManager::RewardedVideoAdClickedEvent(const engine::AdPlacement& placement) {
    Debug::Log("RewardedVideoAdClickedEvent : {0}", placement.rewardName);
}

void AdMediationManager::OnApplicationPause(bool paused) {
    Debug::Log("OnApplicationPause : {0}", paused);
    engine::AdMediation::OnApplicationPause(paused);
}
