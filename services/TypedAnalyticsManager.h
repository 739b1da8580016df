#pragma once
// The typed-event analytics service's wrapper: at scene start-up it starts the service's dependency check,
// whose answer comes on a worker thread; once the dependencies are there it keeps the service's default
// application and passes every event on as a list of typed parameters ("option2" of "i_scene" a 64-bit
// number, the rest texts). Until then, and for the whole run when the check fails, events are dropped.
//
// The readiness and the handle are written by that worker and read on the main thread before each send:
// both are atomic, the handle published before the flag, so a send that sees the flag sees the handle.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"
#include "services/EventWrapper.h"

class TypedAnalyticsManager final : public engine::Component, public EventWrapper<TypedAnalyticsManager> {
public:
    void Initialize();
    // The dependency check succeeded; events are sent only when it has.
    bool isInitialized() const { return readiness->ready.load(std::memory_order_acquire); }
    // The service's default application, kept after the check (none before).
    engine::TypedAnalyticsApp* app() const { return readiness->app.load(std::memory_order_acquire); }

    void SendEvent(const std::string& eventName, const std::vector<engine::TypedParameter>& parameters);
    void SendEvent(const AnalyticsEvent& event);

private:
    // Shared with the check's continuation, which may run after the wrapper has gone.
    struct Readiness {
        std::atomic<engine::TypedAnalyticsApp*> app{nullptr};
        std::atomic<bool> ready{false};
    };
    std::shared_ptr<Readiness> readiness = std::make_shared<Readiness>();
};
