/*
 * Loads the shipped levels one after another through LevelLoader::LevelSet and checks what each
 * load leaves behind; no turn is played. The first test judges each level by itself, the second
 * walks the levels in order and remembers what has appeared so far, and the third holds the level
 * summary against the fields of the full loads. A test loads its levels into the same store, level
 * fields and shooter fields, so each check has to read them before the next load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/platform/Application.h"
#include "foundation/CSVReader.h"
#include "game/LevelLoader.h"
#include "tests/game/BoardFixture.h"

namespace {

// Every level file the game ships, loaded the way the game loads it: from the level folder of the
// resources, into the cell store.
class ShippedLevelsTest : public BoardTest {
protected:
    // The CSVReader fields are static and outlive a single test, so they are set again for each
    // one, before its first load.
    ShippedLevelsTest() {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/shipped-levels-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
        CSVReader::isLevelEditor = false;
        CSVReader::levelFolder = "LevelData";
    }
    static int LevelCount() { return LevelLoader::LevelCount(); }
};

TEST_F(ShippedLevelsTest, EveryLevelLoadsIntoTheStore) {
    const int count = LevelCount();
    ASSERT_GE(count, 300);
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        LevelSetResult result = LevelLoader::LevelSet(n, true, level, shooter, *pool);
        // A level that does not load ends the test here, since the checks below would read fields
        // without a valid level behind them.
        ASSERT_TRUE(result.loaded) << result.error;
        EXPECT_GE(level.gridSizeX, 11);
        EXPECT_LE(level.gridSizeX, 64);
        EXPECT_EQ(level.gridSizeY, 64);
        EXPECT_GT(shooter.leftBubbleCount, 0);
        // The scores must rise strictly: 100, 200, 300 with a maximum of 400 passes, while two
        // equal neighbours fail.
        EXPECT_LT(level.starScore[0], level.starScore[1]);
        EXPECT_LT(level.starScore[1], level.starScore[2]);
        EXPECT_LT(level.starScore[2], level.maxScore);
        std::set<int> boardColors;
        int goals = 0;
        for (CellControl* cell : pool->cellControlPool) {
            if (!cell->BubbleOn) continue;
            ASSERT_TRUE(cell->IsShown()) << cell->cellNumber;
            // Columns count from 0, so on an 11-column level the last one that may hold a bubble
            // is 10.
            ASSERT_LT(cell->gridX, level.gridSizeX);
            const int base = cell->specialBubbleNumber[0];
            // Bubbles with no base kind (-1) or with base 2 count as goals. Other base kinds add
            // neither a goal nor a colour, and base 2 adds its second colour as well.
            if (base == -1 || base == 2) {
                ++goals;
                ASSERT_GE(cell->colorNumber[0], 0);
                ASSERT_LE(cell->colorNumber[0], 5);
                boardColors.insert(cell->colorNumber[0]);
                if (base == 2) boardColors.insert(cell->colorNumber[1]);
            }
        }
        EXPECT_GT(goals, 0);
        // Each start colour must occur among the goal bubbles; a colour found only on another base
        // kind does not count.
        for (int color : shooter.levelBubbleColorNum) EXPECT_TRUE(boardColors.contains(color)) << "start colour " << color;
    }
}

TEST_F(ShippedLevelsTest, TheSetTeachesOneThingAtATime) {
    const int count = LevelCount();
    // Base and overlay numbers overlap, so the pair keeps base 2 and overlay 2 apart.
    std::set<std::pair<int, int>> seen;  // (0 base / 1 overlay, kind)
    // The first level that offers each booster. Levels count from 1, so 0 can stand for not
    // offered yet.
    std::array<int, 4> boosterFrom{0, 0, 0, 0};
    int pixel = 0, minWidth = 64, maxWidth = 0;
    std::array<int, 4> difficulties{};
    int rewarded = 0;
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_TRUE(LevelLoader::LevelSet(n, true, level, shooter, *pool).loaded);
        int newKinds = 0;
        // The insert succeeds only the first time a kind is met, so later levels with the same
        // kind add nothing to newKinds.
        for (int kind : level.usedSpecialNum_0) newKinds += seen.insert({0, kind}).second ? 1 : 0;
        for (int kind : level.usedSpecialNum_1) newKinds += seen.insert({1, kind}).second ? 1 : 0;
        EXPECT_LE(newKinds, 1);
        int newBoosters = 0;
        for (int b = 0; b < 4; ++b) {
            if (level.itemUseAble[b] && boosterFrom[b] == 0) {
                boosterFrom[b] = n;
                ++newBoosters;
            }
            // A booster once offered stays offered.
            if (boosterFrom[b] != 0) {
                EXPECT_TRUE(level.itemUseAble[b]) << "booster " << b;
            }
        }
        // A level that opens a booster's tutorial brings no new bubble: its tutorial would wait.
        if (newBoosters > 0) {
            EXPECT_EQ(newKinds, 0);
        }
        EXPECT_LE(newBoosters, 1);
        if (level.isPixelLevel) {
            ++pixel;
            minWidth = std::min(minWidth, level.gridSizeX);
            maxWidth = std::max(maxWidth, level.gridSizeX);
        }
        // The call to at throws for a difficulty outside 0 to 3, where plain indexing would write
        // past the array.
        ++difficulties.at(level.levelDifficulty);
        rewarded += level.rewardLevel ? 1 : 0;
    }
    EXPECT_GE(pixel, 30);
    // With no pixel level at all, minWidth would still be 64 and maxWidth 0, and both checks would
    // fail.
    EXPECT_EQ(minWidth, 12);
    EXPECT_EQ(maxWidth, 64);
    for (int d = 1; d < 4; ++d) EXPECT_GT(difficulties[d], 0) << "difficulty " << d;
    EXPECT_GT(rewarded, 0);
    for (int b = 0; b < 4; ++b) EXPECT_GT(boosterFrom[b], 0) << "booster " << b;
    // Every base kind and every overlay but the combined ones (and the counters' other numbers) appears.
    for (int kind = 0; kind <= 4; ++kind) EXPECT_TRUE(seen.contains({0, kind})) << "base " << kind;
    for (int kind : {0, 1, 2, 3, 4, 5, 14, 23, 24, 25, 26, 27, 28, 29}) EXPECT_TRUE(seen.contains({1, kind})) << "overlay " << kind;
}

TEST_F(ShippedLevelsTest, TheSummaryListsTheHardRewardedAndWideLevels) {
    const int count = LevelCount();
    std::vector<LevelSummary> summaries;
    LevelLoader::ReadLevelSummary(count, summaries);
    ASSERT_FALSE(summaries.empty());
    std::map<int, LevelSummary> listed;
    for (const LevelSummary& summary : summaries) listed[summary.level] = summary;
    for (int n = 1; n <= count; ++n) {
        ASSERT_TRUE(LevelLoader::LevelSet(n, true, level, shooter, *pool).loaded);
        const bool shouldList = level.levelDifficulty != 0 || level.rewardLevel || level.isPixelLevel;
        // Fails both for a level missing from the summary and for one listed without a reason. It
        // also guards the lookups below, because indexing the map with an absent level would
        // insert an empty entry.
        ASSERT_EQ(listed.contains(n), shouldList) << "level " << n;
        if (!shouldList) continue;
        EXPECT_EQ(listed[n].difficulty, level.levelDifficulty);
        EXPECT_EQ(listed[n].rewardCoin, level.rewardCoin);
        EXPECT_EQ(listed[n].isPixelLevel, level.isPixelLevel);
    }
}

}  // namespace
