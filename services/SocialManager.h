#pragma once
// The social service's wrapper: the game only tells the service that the app was activated, at scene
// start-up once the service is initialised and again in the service start sequence. Events reach it and
// leave it untransmitted.
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"
#include "services/EventWrapper.h"

class SocialManager final : public engine::Component, public EventWrapper<SocialManager> {
public:
    void Initialize();
    // From the start sequence: automatic event logging off, then the activation (initialising first when
    // needed).
    void ActivateApp();
    // The initialisation completed.
    void InitCallback();
    // The service would hide the game: nothing to do.
    void OnHideUnity(bool isGameShown);

    // Builds the service's map of the event and transmits nothing.
    void SendEvent(const std::string& eventName, const engine::TextMap& values);
    void SendEvent(const AnalyticsEvent& event) { SendEvent(event.name, analytics_events::TextForm(event)); }
};
