#pragma once
// The game-service platform's wrapper: every unlock is stored as "ACHIEVEMENT_" with its index and, while
// the player is signed in, reported as fully achieved. Sign-in happens only on the player's request (the
// achievements button, or the leaderboard and reconnect buttons); a successful one reports every stored
// unlock again, in index order, so unlocks made while signed out reach the service then. Everything does
// nothing while `useAchievement` is off.
#include "engine/core/Component.h"

class AndroidGameServiceManager final : public engine::Component {
public:
    bool useAchievement = true;  // scene setting: achievements and game services on

    // Configures the platform (saved games on, its debug log on) and makes it the active one; no sign-in.
    void StartGameServiceActivate();
    void Achievement(int num);
    // The end of a sign-in.
    void StartGameServiceLoginCallBack(bool success);
    // Signed in: the achievements list; otherwise a sign-in.
    void OnGameServiceAchievementUI();
    // Signed in: the leaderboard; otherwise a sign-in.
    void OnGameServiceLeaderBoardUI();
    void GameServiceReActive();
    void OnGameServiceLogoutButtonClick();
    void GameServiceDeActive();
    // No score is ever reported to the leaderboards.
    void BestStarReport(int star);
    void BestPeakReport(int peak);
    void AchievementSetCallback(bool success);
    void LeaderBoardScoreSetCallback(bool success);

private:
    void SignIn();
};
