// Achievements and the game service in a running game: a counter that passes tiers unlocks only the
// highest tier it reached, stored at once and reported only while the player is signed in; the achievements
// button signs the player in, and the sign-in reports every stored unlock again in index order; signed in,
// the button shows the plain achievements list; with achievements off nothing is stored or sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/GameServices.h"
#include "engine/services/ServiceJournal.h"
#include "foundation/UserData.h"
#include "services/AndroidGameServiceManager.h"
#include "services/GameServiceIds.h"
#include "tests/scenes/LaunchedGameFixture.h"

namespace {

class GameServicesTest : public LaunchedGameTest {
protected:
    void Play() {
        Launch();
        // The platform is activated once the consent step has started the services.
        ASSERT_TRUE(StepUntil([] { return engine::GameServices::IsActive(); }, FramesFor(3)));
    }
    static std::vector<std::string> Reported() {
        std::vector<std::string> ids;
        for (const auto& e : engine::ServiceJournal::Current().Entries("GameServices"))
            if (e.call == "ReportProgress") ids.push_back(e.Arg("id")->text);
        return ids;
    }
    static bool Unlocked(int index) { return UserData::LoadData("ACHIEVEMENT_" + std::to_string(index), false); }
    static std::string Id(int index) { return GameServiceIds::achievementID()[static_cast<std::size_t>(index)]; }
};

TEST_F(GameServicesTest, UnlocksGoByTierAndTheSignInReportsEveryStoredOneAgainInIndexOrder) {
    UserData::SaveData("ACHIEVEMENT_66", true);  // unlocked in an earlier run, never reported
    ASSERT_NO_FATAL_FAILURE(Play());
    GameManager& game = *Game();
    ASSERT_TRUE(game.useAchievement);

    // 1234 stars reach the 10, 100, 500 and 1000 tiers at once: only the 1000 one unlocks.
    game.TotalStarAchievementCheck(1234);
    EXPECT_TRUE(Unlocked(88));
    for (int lower : {85, 86, 87}) EXPECT_FALSE(Unlocked(lower)) << lower;
    EXPECT_FALSE(Unlocked(89));
    // Signed out: stored, not sent.
    EXPECT_TRUE(Reported().empty());

    game.AchievementOpen();  // not signed in: the button signs in
    Step(2);
    ASSERT_TRUE(engine::GameServices::IsAuthenticated());
    EXPECT_EQ(Reported(), (std::vector<std::string>{Id(66), Id(88)}));
    EXPECT_EQ(Id(88), "achievement_total_1k_stars_won");
    EXPECT_FALSE(engine::GameServices::IsShowingList());

    // Signed in, an unlock is sent at once, and the button shows the list.
    game.TotalStarAchievementCheck(2000);
    Step();
    EXPECT_EQ(Reported().back(), Id(89));
    game.AchievementOpen();
    Step();
    EXPECT_TRUE(engine::GameServices::IsShowingList());
    const auto unlocked = engine::GameServices::UnlockedAchievements();
    EXPECT_EQ(unlocked, (std::vector<std::string>{Id(66), Id(88), Id(89)}));
}

TEST_F(GameServicesTest, WithAchievementsOffNothingIsStoredOrSent) {
    ASSERT_NO_FATAL_FAILURE(Play());
    AndroidGameServiceManager& android = *engine::FindObjectOfType<AndroidGameServiceManager>(true);
    android.useAchievement = false;
    android.Achievement(3);
    android.OnGameServiceAchievementUI();
    Step(2);
    EXPECT_FALSE(Unlocked(3));
    EXPECT_FALSE(engine::GameServices::IsAuthenticated());
    EXPECT_TRUE(Reported().empty());
}

TEST(GameServiceIdsTest, TheBuildsIdentifiersStandOnlyWhenAllNinetyThreeAreGiven) {
    const std::vector<std::string> console(GameServiceIds::achievementCount, "CgkI");
    EXPECT_EQ(GameServiceIds::TableFrom(console), console);
    const std::vector<std::string> names = GameServiceIds::TableFrom({});
    ASSERT_EQ(names.size(), 93u);
    EXPECT_EQ(names.front(), "achievement_level_2_cleared");
    EXPECT_EQ(names[60], "achievement_combo_pops_x_20");
    EXPECT_EQ(GameServiceIds::TableFrom({"CgkI", "CgkJ"}), names);
}

}  // namespace
