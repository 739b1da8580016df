#pragma once
// The analytics events the game sends and what each carries: the three base parameters ("event_name",
// "install_date", "log_date"), then "option1" onwards, each a text in its fixed number form, read from the
// game's live state and the player's store at the moment the event is built. Every service wrapper sends
// the same event; each passes it on in its own service's form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameManager;

struct EventParameter {
    std::string name;
    std::string text;
    // A whole number where the typed service takes one ("option2" of "i_scene"); the maps take the text.
    std::optional<int64_t> number;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<EventParameter> parameters;  // the base parameters first
};

// What every event starts from: its name, the first-install date the wrapper holds and the day it is sent.
struct EventBase {
    std::string_view eventName;
    std::string_view installDate;
    std::string_view logDate;
};

namespace analytics_events {

// "00000007" for (7, 8): at least `digits` digits, zeros on the left; longer numbers in full.
std::string Padded(int64_t value, int digits);

// The live values come from `game` (its shooter and interface shell); none (a bare board) reads as 0 and
// the window as blank. Stored values are read from the player's store with their defaults.
AnalyticsEvent UserAppOpen(const EventBase& base, const GameManager* game);
AnalyticsEvent ImpressionScenePlay(const EventBase& base, const GameManager* game);
AnalyticsEvent ImpressionSceneClear(const EventBase& base, const GameManager* game);
AnalyticsEvent ImpressionSceneFail(const EventBase& base, const GameManager* game);
AnalyticsEvent ImpressionScene(const EventBase& base, const GameManager* game);
AnalyticsEvent ClickScene(const EventBase& base, const GameManager* game, std::string_view action);
AnalyticsEvent ClickItem(const EventBase& base, const GameManager* game, std::string_view itemName);
// The events without options: the rewarded-video events and the milestones.
AnalyticsEvent Plain(const EventBase& base);

// The event as a map of texts, in its order (the form of the attribution, map-event and social services).
std::vector<std::pair<std::string, std::string>> TextForm(const AnalyticsEvent& event);

}  // namespace analytics_events
