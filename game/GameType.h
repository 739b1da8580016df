#pragma once
// What kind of level is being played, and which tab of the main screen is shown. Neither is stored: every
// game scene starts on the main tab in the normal mode.
#include <string_view>

// The kind of level being played: it decides the window a finished level returns to, the clear popup's
// theme and title, and how a clear is booked into the events.
enum class GameType : int { Normal = 0, Calendar = 1, Collections = 2, Daily = 3, Secret = 4, Jigsaw = 5, Adventure = 6 };

constexpr int kGameTypeCount = 7;

constexpr bool IsGameType(int value) { return value >= 0 && value < kGameTypeCount; }

// The main-screen tab.
enum class SceneType : int { Main = 0, DailyChallenge = 1, Collections = 2, Event = 3, Settings = 4, Language = 5, Help = 6 };

// The window a finished level of this kind returns to: the daily challenge belongs to the calendar, the
// secret level to the main screen.
constexpr std::string_view HomeWindow(GameType type) {
    switch (type) {
        case GameType::Calendar:
        case GameType::Daily: return "calendar";
        case GameType::Collections: return "collection";
        case GameType::Jigsaw: return "jigsaw";
        case GameType::Adventure: return "adventure";
        case GameType::Normal:
        case GameType::Secret: break;
    }
    return "main";
}
