// The first shipped levels played to their clear by the aiming player, in the game scene, from the level
// start to the clear's window, with every shot fired through the scripted pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "foundation/UserData.h"
#include "tests/e2e/AimingPlayer.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

class AimingPlayerTest : public LevelFlowTest, public ::testing::WithParamInterface<int> {
protected:
    // The shipped levels, as they stand.
    void UseLevels() override {}

    void SetUp() override {
        LevelFlowTest::SetUp();
        // The player has seen every booster's tutorial: the level starts straight into the play.
        for (const char* booster : {"BOMB", "RAINBOW", "LIGHTNING", "LASER"})
            UserData::SaveData(std::string("TUTORIAL_") + booster, true);
    }
};

TEST_P(AimingPlayerTest, ClearsTheLevelWithinItsShots) {
    const int level = GetParam();
    ASSERT_TRUE(Start(level));
    ASSERT_EQ(game->level, level);
    AimingPlayer player(*game, [this] { Step(); });
    ASSERT_TRUE(player.WaitForTurn()) << "the level never became playable";
    while (!game->clear && bubbleShooter->leftBubbleCount > 0) {
        ASSERT_TRUE(player.TakeShot()) << player.LastShotText();
        ASSERT_TRUE(player.WaitForTurn()) << "the turn never ended after " << player.LastShotText();
        // These levels hold plain bubbles and stones only: every turn ends as the player foresaw it.
        if (!game->clear) {
            EXPECT_EQ(player.Unforeseen(), "") << player.LastShotText();
        }
    }
    ASSERT_TRUE(game->clear) << "out of shots after " << player.LastShotText();
    EXPECT_NE(MiddlePopupType(), PopupType::LEVEL_FAIL);
    ASSERT_TRUE(StepUntil([&] { return ClearWindowShown(); })) << "the clear's window never opened";
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), level);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, AimingPlayerTest, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
