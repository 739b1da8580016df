#pragma once
// The game-service platform of this machine, standing in for a phone's: a local player signs in on request
// (the answer comes in the next frame), achievements reported while signed in are kept as unlocked, and the
// achievements and leaderboard screens are plain lists drawn over the game (the back key or "Close" leaves
// them). What it keeps lives in "GameServices.txt" in the persistent data folder, so unlocks outlast a run;
// a sign-in lasts for the run. Every call is written to the service journal.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GameServicesConfig {
    bool savedGames = false;
    // The identifiers the achievements screen lists, in order.
    std::vector<std::string> achievementIds;
    std::vector<std::string> leaderboardIds;
};

class GameServices final {
public:
    GameServices() = delete;
    static constexpr const char* kFileName = "GameServices.txt";
    static constexpr const char* kPlayerName = "Local Player";

    static void Configure(const GameServicesConfig& config);
    static void SetDebugLog(bool on);
    // Makes this the platform the game's social calls go to.
    static void Activate();
    static bool IsActive();

    static bool IsAuthenticated();
    // Signs the local player in; `done` runs in the next frame with the outcome.
    static void Authenticate(std::function<void(bool success)> done);
    static void SignOut();
    // Progress 100 (or more) unlocks the achievement; `done` runs in the next frame with the outcome (false
    // when nobody is signed in or the identifier is empty).
    static void ReportProgress(std::string_view achievementId, double progress, std::function<void(bool success)> done);
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();

    // The identifiers unlocked so far, in the order they were.
    static std::vector<std::string> UnlockedAchievements();
    // A list screen stands now.
    static bool IsShowingList();
    // For tests: sign-ins that do not succeed.
    static void SetSignInRefused(bool refused);
};

}  // namespace engine
