#pragma once
// The other platform's game-service wrapper: it only keeps the stored unlock flag; nothing is sent.
#include "engine/core/Component.h"

class IosGameServiceManager final : public engine::Component {
public:
    bool useAchievement = true;  // scene setting
    static constexpr const char* leader_board_id_0 = "Star_Ranking";
    static constexpr const char* leader_board_id_1 = "Peak_Ladder";

    void Achievement(int num);
    void LogIn() {}
    void LeaderBoardOpen() {}
    void BestStarReport(int /*star*/) {}
    void BestPeakReport(int /*peak*/) {}
    void ShowAchievement() {}
    void AchievementSetCallback(bool /*success*/) {}
};
