/*
 * Turns game events into typed parameters and hands them to the analytics service once its
 * dependency check has succeeded. Both send overloads end in the one that tests readiness.
 */
#include "services/TypedAnalyticsManager.h"

#include "foundation/Debug.h"

void TypedAnalyticsManager::Initialize() {
    Debug::Log("<color=#EC46EB>{0} {1}</color>", engine::TypedAnalytics::kServiceName, engine::TypedAnalytics::kVersion);
    // The lambda holds its own copy of the shared pointer and never touches `this`.
    engine::TypedAnalytics::CheckAndFixDependenciesAsync([readiness = readiness](engine::DependencyStatus status) {
        // On the check's worker thread.
        if (status == engine::DependencyStatus::Available) {
            readiness->app.store(engine::TypedAnalytics::DefaultInstance(), std::memory_order_release);
            readiness->ready.store(true, std::memory_order_release);
        } else {
            Debug::LogError("Could not resolve all the analytics dependencies: {0}", engine::ToString(status));
        }
    });
}

void TypedAnalyticsManager::SendEvent(const std::string& eventName, const std::vector<engine::TypedParameter>& parameters) {
    // An early event is not queued for later.
    if (!isInitialized()) return;
    engine::TypedAnalytics::LogEvent(eventName, parameters);
}

void TypedAnalyticsManager::SendEvent(const AnalyticsEvent& event) {
    std::vector<engine::TypedParameter> parameters;
    parameters.reserve(event.parameters.size());
    for (const EventParameter& p : event.parameters) {
        // Tests whether a number is present, not its value: a 0 still goes out as a number.
        if (p.number) parameters.emplace_back(p.name, *p.number);
        else parameters.emplace_back(p.name, p.text);
    }
    SendEvent(event.name, parameters);
}
