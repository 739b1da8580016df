#pragma once
// Starts the third analytics service, which the game only starts and never sends events to. The service
// lives on an object of its own name that outlasts the game scene: a later start of the scene finds it and
// leaves the service as it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BasicAnalyticsManager final : public engine::Component {
public:
    std::string basicAnalyticsTemplate;  // the template the service's object is made from (scene data)
    engine::Ref<engine::GameObject> basicAnalyticsObject;

    void Initialize();
};
