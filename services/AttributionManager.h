#pragma once
// The attribution service's wrapper: started at scene start-up with the developer key, it is the service's
// conversion listener and passes every event on as a map of texts once it is started.
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"
#include "services/EventWrapper.h"

class AttributionManager final : public engine::Component, public EventWrapper<AttributionManager> {
public:
    std::string devKey;
    std::string appID;  // the application id handed to the service: none
    bool isInitialized = false;

    void Initialize();
    void SendEvent(const std::string& eventName, const engine::TextMap& values);
    void SendEvent(const AnalyticsEvent& event) { SendEvent(event.name, analytics_events::TextForm(event)); }

    // The conversion listener: each writes its name and text to the service's log; nothing in the game
    // changes.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
};
