#pragma once
// The map-event analytics service's wrapper: set up and started at scene start-up with its key (crash
// reporting on, its most verbose log, the app's version), it passes every event on as a map of texts.
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"
#include "services/EventWrapper.h"

class MapAnalyticsManager final : public engine::Component, public EventWrapper<MapAnalyticsManager> {
public:
    std::string apiKey;
    bool isInitialized = false;

    void Initialize();
    void SendEvent(const std::string& eventName, const engine::TextMap& values);
    void SendEvent(const AnalyticsEvent& event) { SendEvent(event.name, analytics_events::TextForm(event)); }
};
