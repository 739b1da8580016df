#pragma once
// What the four service wrappers share: the install date they stamp on every event, the way back to the
// game's live state, and the event builders that `SDKManager` fans every event out through. Each builder
// builds the event's parameters and hands them to the wrapper's own `SendEvent`, which passes them to its
// service in that service's form.
#include <string>
#include <string_view>

#include "services/AnalyticsEvent.h"

class SDKManager;
class GameManager;

// The first-install date until the start-up gives the stored one.
inline constexpr std::string_view kUnsetInstallDate = "19990101";

template <class Wrapper>
class EventWrapper {
public:
    SDKManager* sdkManager = nullptr;  // scene-set
    std::string installDate{kUnsetInstallDate};

    void SetInstallDate(const std::string& date) { installDate = date; }

    void UserAppOpen(std::string_view logDate, std::string_view eventName) {
        Send(analytics_events::UserAppOpen(Base(logDate, eventName), Game()));
    }
    void ImpressionScenePlay(std::string_view logDate, std::string_view eventName) {
        Send(analytics_events::ImpressionScenePlay(Base(logDate, eventName), Game()));
    }
    void ImpressionSceneClear(std::string_view logDate, std::string_view eventName) {
        Send(analytics_events::ImpressionSceneClear(Base(logDate, eventName), Game()));
    }
    void ImpressionSceneFail(std::string_view logDate, std::string_view eventName) {
        Send(analytics_events::ImpressionSceneFail(Base(logDate, eventName), Game()));
    }
    // The scene name is not sent: the window the shell reports is.
    void ImpressionScene(std::string_view logDate, std::string_view eventName, std::string_view /*sceneName*/) {
        Send(analytics_events::ImpressionScene(Base(logDate, eventName), Game()));
    }
    void ClickScene(std::string_view logDate, std::string_view eventName, std::string_view action) {
        Send(analytics_events::ClickScene(Base(logDate, eventName), Game(), action));
    }
    // Only the item's name is sent.
    void ClickItem(std::string_view logDate, std::string_view eventName, std::string_view /*description*/, std::string_view itemName,
                   int /*count*/) {
        Send(analytics_events::ClickItem(Base(logDate, eventName), Game(), itemName));
    }
    void ImpressionAds(std::string_view logDate, std::string_view eventName) { Send(analytics_events::Plain(Base(logDate, eventName))); }
    void ImpressionAccumulated(std::string_view logDate, std::string_view eventName) {
        Send(analytics_events::Plain(Base(logDate, eventName)));
    }

private:
    EventBase Base(std::string_view logDate, std::string_view eventName) const { return {eventName, installDate, logDate}; }
    const GameManager* Game() const;
    void Send(const AnalyticsEvent& event) { static_cast<Wrapper*>(this)->SendEvent(event); }
};

// Through the wrapper's `sdkManager`; none on a wrapper that stands alone.
const GameManager* GameOf(const SDKManager* sdkManager);

template <class Wrapper>
const GameManager* EventWrapper<Wrapper>::Game() const {
    return GameOf(sdkManager);
}
