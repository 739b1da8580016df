#pragma once
// The kinds of the meta-game's events, stored and compared as their numbers.
#include <array>
#include <string_view>

// The builder of one kind of event.
enum class EventItemType : int { NONE = 0, CALENDAR = 1, GOALS = 2, DAILY_CHALLENGE = 3, SECRET_LEVEL = 4, JIGSAW_PUZZLE = 5, ADVENTURE = 6 };

// The running special event ("EventInfo_Type"); DEBUG_RESET is a developer request only and never stored.
enum class SpecialEventType : int { NONE = 0, JIGSAW_PUZZLE = 1, ADVENTURE = 2, DEBUG_RESET = 3 };

// Which end time a countdown label shows.
enum class EventTimeType : int { DAILY = 0, EVENT = 1 };

// The daily goals; the target of each is EventDefine::Goals_GoalCount at its number.
enum class GoalEventType : int {
    CLEAR_DAILY_1 = 0,
    CLEAR_EVENT_7 = 1,
    GET_REWARD_2 = 2,
    CLEAR_HARD_1 = 3,
    USE_ITEM_1 = 4,
    CLEAR_LEVEL_12 = 5,
    CLEAR_SECRET_LEVEL_1 = 6,
};

inline constexpr int kGoalEventTypeCount = 7;

constexpr bool IsGoalEventType(int value) { return value >= 0 && value < kGoalEventTypeCount; }

// The names the log writes.
constexpr std::string_view NameOf(GoalEventType type) {
    constexpr std::array<std::string_view, kGoalEventTypeCount> names{
        "CLEAR_DAILY_1", "CLEAR_EVENT_7", "GET_REWARD_2", "CLEAR_HARD_1", "USE_ITEM_1", "CLEAR_LEVEL_12", "CLEAR_SECRET_LEVEL_1"};
    const int at = static_cast<int>(type);
    return IsGoalEventType(at) ? names[static_cast<std::size_t>(at)] : std::string_view("NONE");
}

constexpr std::string_view NameOf(SpecialEventType type) {
    switch (type) {
        case SpecialEventType::NONE: return "NONE";
        case SpecialEventType::JIGSAW_PUZZLE: return "JIGSAW_PUZZLE";
        case SpecialEventType::ADVENTURE: return "ADVENTURE";
        case SpecialEventType::DEBUG_RESET: return "DEBUG_RESET";
    }
    return "NONE";
}
