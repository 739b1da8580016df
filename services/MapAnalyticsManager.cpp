#include "services/MapAnalyticsManager.h"

#include "engine/platform/Application.h"
#include "foundation/Debug.h"
#include "services/ServiceKeys.h"

namespace {

// The two sample events the service is tried with once it has started: a plain one, and a timed one that
// ends at once.
constexpr const char* kSampleEvent = "analytics_ready";
constexpr const char* kSampleTimedEvent = "analytics_start_timing";

}  // namespace

void MapAnalyticsManager::Initialize() {
    apiKey = ServiceKeys::Current().mapAnalyticsApiKey;
    Debug::Log("<color=#EC46EB>{0} {1}</color>", engine::MapAnalytics::kServiceName, engine::MapAnalytics::kVersion);
    const std::string version = engine::Application::version();
    engine::MapAnalytics::SetUp({true, true, engine::MapAnalytics::LogLevel::Verbose, version});
    engine::MapAnalytics::Start(apiKey);
    engine::MapAnalytics::SetVersionName(version);
    engine::MapAnalytics::LogEvent(kSampleEvent);
    engine::MapAnalytics::LogTimedEvent(kSampleTimedEvent, {{"source", "start_up"}, {"scene", "game"}});
    engine::MapAnalytics::EndTimedEvent(kSampleTimedEvent);
    isInitialized = true;
}

void MapAnalyticsManager::SendEvent(const std::string& eventName, const engine::TextMap& values) {
    if (!isInitialized) return;
    engine::MapAnalytics::LogEvent(eventName, values);
}
