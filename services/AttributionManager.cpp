/*
 * Starts the attribution SDK and forwards game events to it. Initialize fills a listener whose
 * four callbacks lead back to this component's on... methods, then initializes and starts the SDK,
 * and last raises isInitialized. SendEvent depends on that flag. The callbacks only write to the
 * service's log and leave the component's state alone.
 */
#include "services/AttributionManager.h"

#include "engine/core/Object.h"
#include "foundation/Debug.h"
#include "services/ServiceKeys.h"

void AttributionManager::Initialize() {
    // Lowered first and raised again only after StartSDK, so a repeated Initialize also closes
    // SendEvent while the SDK is being set up.
    isInitialized = false;
    devKey = ServiceKeys::Current().attributionDevKey;
    appID.clear();
    Debug::Log("<color=#EC46EB>{0} {1}</color>", engine::Attribution::kServiceName, engine::Attribution::kPluginVersion);
    engine::Attribution::SetIsDebug(false);
    // The listener outlives no scene: a callback that comes after the wrapper has gone is dropped.
    engine::Ref<AttributionManager> self = this;
    engine::AttributionListener listener;
    // Each callback keeps its own copy of the Ref, since the local `self` ends with this method
    // while the listener lives on in the SDK.
    listener.conversionDataSuccess = [self](const std::string& data) {
        if (AttributionManager* m = self.Get()) m->onConversionDataSuccess(data);
    };
    listener.conversionDataFail = [self](const std::string& error) {
        if (AttributionManager* m = self.Get()) m->onConversionDataFail(error);
    };
    listener.appOpenAttribution = [self](const std::string& data) {
        if (AttributionManager* m = self.Get()) m->onAppOpenAttribution(data);
    };
    listener.appOpenAttributionFailure = [self](const std::string& error) {
        if (AttributionManager* m = self.Get()) m->onAppOpenAttributionFailure(error);
    };
    // The listener is moved into the SDK here, so its callbacks have to be filled in before this
    // call.
    engine::Attribution::InitSDK(devKey, appID, std::move(listener));
    engine::Attribution::StartSDK();
    isInitialized = true;
}

void AttributionManager::SendEvent(const std::string& eventName, const engine::TextMap& values) {
    // Events sent before the start are dropped, not queued for later.
    if (!isInitialized) return;
    engine::Attribution::SendEvent(eventName, values);
}

void AttributionManager::onConversionDataSuccess(const std::string& conversionData) {
    engine::Attribution::AFLog("onConversionDataSuccess", conversionData);
    (void)engine::Attribution::CallbackDataToMap(conversionData);
}

void AttributionManager::onConversionDataFail(const std::string& error) { engine::Attribution::AFLog("onConversionDataFail", error); }

void AttributionManager::onAppOpenAttribution(const std::string& attributionData) {
    engine::Attribution::AFLog("onAppOpenAttribution", attributionData);
    (void)engine::Attribution::CallbackDataToMap(attributionData);
}

void AttributionManager::onAppOpenAttributionFailure(const std::string& error) {
    engine::Attribution::AFLog("onAppOpenAttributionFailure", error);
}
