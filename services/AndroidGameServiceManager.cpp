/*
 * Mirrors achievement unlocks into the local save data and forwards them to the game service.
 * StartGameServiceActivate hands over the ids first and then activates the service. New and
 * replayed unlocks take the same path through Achievement, which stores a flag and then reports it
 * if the player is signed in. SignIn ends in StartGameServiceLoginCallBack, which feeds the stored
 * flags back through Achievement.
 */
#include "services/AndroidGameServiceManager.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/services/GameServices.h"
#include "foundation/Debug.h"
#include "foundation/UserData.h"
#include "services/GameServiceIds.h"
#include "services/IosGameServiceManager.h"

namespace {

// Index 3 gives "ACHIEVEMENT_3". Saving and replaying both build their key here, so a changed form
// would lose sight of flags already stored.
std::string FlagKey(int num) { return "ACHIEVEMENT_" + std::to_string(num); }

}  // namespace

void AndroidGameServiceManager::StartGameServiceActivate() {
    if (!useAchievement) return;
    engine::GameServicesConfig config;
    config.savedGames = true;
    config.achievementIds = GameServiceIds::achievementID();
    config.leaderboardIds = {IosGameServiceManager::leader_board_id_0, IosGameServiceManager::leader_board_id_1};
    engine::GameServices::Configure(config);
    engine::GameServices::SetDebugLog(true);
    engine::GameServices::Activate();
}

void AndroidGameServiceManager::Achievement(int num) {
    if (!useAchievement) return;
    // Stored before the sign-in test, so an unlock made while signed out is still there for the
    // replay after the next sign-in.
    UserData::SaveData(FlagKey(num), true);
    const std::vector<std::string>& ids = GameServiceIds::achievementID();
    if (!engine::GameServices::IsAuthenticated() || num < 0 || num >= static_cast<int>(ids.size())) return;
    Debug::Log("{0}", num);
    engine::Ref<AndroidGameServiceManager> self = this;
    // The answer arrives through a callback, possibly after this component has gone, so the
    // callback holds a Ref and does nothing once that is empty.
    engine::GameServices::ReportProgress(ids[static_cast<std::size_t>(num)], 100.0, [self](bool success) {
        if (AndroidGameServiceManager* m = self.Get()) m->AchievementSetCallback(success);
    });
}

void AndroidGameServiceManager::StartGameServiceLoginCallBack(bool success) {
    if (!useAchievement || !success) return;
    for (int n = 0; n < GameServiceIds::achievementCount; ++n)
        if (UserData::LoadData(FlagKey(n), false)) Achievement(n);
}

// A sign-in started here does not open the list when it ends: its callback only replays unlocks,
// so the button has to be pressed again.
void AndroidGameServiceManager::OnGameServiceAchievementUI() {
    if (!useAchievement) return;
    if (engine::GameServices::IsAuthenticated()) engine::GameServices::ShowAchievementsUI();
    else SignIn();
}

void AndroidGameServiceManager::OnGameServiceLeaderBoardUI() {
    if (!useAchievement) return;
    if (engine::GameServices::IsAuthenticated()) engine::GameServices::ShowLeaderboardUI();
    else SignIn();
}

void AndroidGameServiceManager::GameServiceReActive() {
    if (!useAchievement) return;
    SignIn();
}

void AndroidGameServiceManager::OnGameServiceLogoutButtonClick() { GameServiceDeActive(); }

void AndroidGameServiceManager::GameServiceDeActive() {
    if (!useAchievement) return;
    if (engine::GameServices::IsActive()) engine::GameServices::SignOut();
}

void AndroidGameServiceManager::BestStarReport(int /*star*/) {
    if (useAchievement) (void)engine::GameServices::IsAuthenticated();
}

void AndroidGameServiceManager::BestPeakReport(int /*peak*/) {
    if (useAchievement) (void)engine::GameServices::IsAuthenticated();
}

// The outcome changes nothing here: the stored flag stays either way, so an unlock whose report
// failed is sent again after the next sign-in.
void AndroidGameServiceManager::AchievementSetCallback(bool /*success*/) {}

void AndroidGameServiceManager::LeaderBoardScoreSetCallback(bool /*success*/) {}

void AndroidGameServiceManager::SignIn() {
    engine::Ref<AndroidGameServiceManager> self = this;
    engine::GameServices::Authenticate([self](bool success) {
        if (AndroidGameServiceManager* m = self.Get()) m->StartGameServiceLoginCallBack(success);
    });
}
