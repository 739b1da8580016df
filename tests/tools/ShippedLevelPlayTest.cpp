#include <gtest/gtest.h>

#include "editor/LevelPlaySimulation.h"
#include "engine/platform/Files.h"
#include "game/LevelDataReader.h"

namespace {

// The shipped levels played by the generator's good player with colour draws the generator never used.
// The shooter's colours are random, so even a good player loses a game now and then: each level must be
// cleared within its shots in at least four of five games, with the third star in at least three.
class ShippedLevelPlayTest : public ::testing::TestWithParam<int> {};

constexpr int kBlock = 40;
constexpr int kGames = 5;

TEST_P(ShippedLevelPlayTest, ClearedWithinItsShotsWithThreeStars) {
    const std::string folder = PLIMBERRY_SOURCE_DIR "/Resources/LevelData";
    for (int n = GetParam() * kBlock + 1; n <= (GetParam() + 1) * kBlock; ++n) {
        const std::string path = folder + "/LevelData_" + std::to_string(n) + ".csv";
        if (!engine::Files::IsFile(path)) return;
        SCOPED_TRACE("level " + std::to_string(n));
        LevelData level;
        std::string error;
        ASSERT_TRUE(LevelDataReader::ReadFile(path, level, error)) << error;
        int clears = 0, threeStars = 0;
        for (int game = 0; game < kGames; ++game) {
            SimulatedPlay play = LevelPlaySimulation::Play(level, 0xC0FFEEull + static_cast<uint64_t>(n * 31 + game));
            clears += play.cleared ? 1 : 0;
            threeStars += play.cleared && play.score > level.starScore[2] ? 1 : 0;
        }
        EXPECT_GE(clears, 4);
        EXPECT_GE(threeStars, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelPlayTest, ::testing::Range(0, 8));

}  // namespace
