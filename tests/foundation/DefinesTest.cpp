// The tables of the Define classes where a slip of the pen would go unnoticed: counts, sums and a few values.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string_view>

#include "foundation/CollectionDefine.h"
#include "foundation/EventDefine.h"
#include "foundation/GlobalDefine.h"
#include "foundation/ServerDefine.h"

namespace {

// Compares constant tables with literal values, with the constants that state their sizes or sums,
// and with each other, so that an edit to one place without the other fails. No engine is started,
// since the tests only read data. The reward checks share this helper, which accepts a table only
// if it has rows, each with a kind from Coin to 3 and a count above zero.
bool OnlyPayableKinds(RewardTable table) {
    for (const RewardRow& row : table) {
        if (row.kind < RewardRow::Coin || row.kind > 3 || row.count <= 0) return false;
    }
    // The loop finds nothing wrong in a table without rows, so emptiness is refused separately.
    return !table.empty();
}

TEST(DefinesTest, DailyBonusAndLuckySpinHaveOneTableEach) {
    EXPECT_EQ(GlobalDefine::presentListDailyBonus.size(), 14u);
    // The size is compared with a literal and with the constant: changing the table and the
    // constant together still fails above, until the test is changed on purpose.
    EXPECT_EQ(static_cast<int>(GlobalDefine::presentListDailyBonus.size()), GlobalDefine::DAILYBONUS_COUNT);
    EXPECT_EQ(GlobalDefine::presentListRulletBonus.size(), 8u);
    EXPECT_EQ(static_cast<int>(GlobalDefine::presentListRulletBonus.size()), GlobalDefine::RULLETBONUS_COUNT);
    // The daily list holds one table for each day, so it is checked day by day. The other list is
    // itself a single table of eight rows and is passed whole.
    for (RewardTable day : GlobalDefine::presentListDailyBonus) EXPECT_TRUE(OnlyPayableKinds(day));
    EXPECT_TRUE(OnlyPayableKinds(GlobalDefine::presentListRulletBonus));

    // Day 7 (index 6) and the last day pay more than one thing.
    RewardTable seventh = GlobalDefine::presentListDailyBonus[6];
    // Stops the test if rows are missing, because the next lines index them.
    ASSERT_EQ(seventh.size(), 2u);
    EXPECT_EQ(seventh[0].kind, RewardRow::Coin);
    EXPECT_EQ(seventh[0].count, 10);
    EXPECT_EQ(seventh[1].kind, 0);
    RewardTable last = GlobalDefine::presentListDailyBonus[13];
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].count, 20);
    EXPECT_EQ(last[2].kind, 2);
    EXPECT_EQ(GlobalDefine::presentListRulletBonus[4].count, 5);
}

TEST(DefinesTest, ClearBonusTables) {
    // The loop goes over addresses, so the lists are not copied.
    for (const auto* list : {&CollectionDefine::ClearBonus_JigsawPuzzle, &CollectionDefine::ClearBonus_JigsawPuzzle_Reward}) {
        for (RewardTable table : *list) EXPECT_TRUE(OnlyPayableKinds(table));
    }
    // The first index picks the table and the second the row within it: this is the first row of
    // the third table.
    EXPECT_EQ(CollectionDefine::ClearBonus_JigsawPuzzle[2][0].count, 20);
    EXPECT_EQ(CollectionDefine::ClearBonus_JigsawPuzzle[1][1].kind, 3);
    EXPECT_EQ(CollectionDefine::ClearBonus_Adventure[0].size(), 3u);
    EXPECT_EQ(CollectionDefine::ClearBonus_Adventure_Reward[0][2].kind, 2);
}

TEST(DefinesTest, JigsawCountsAddUp) {
    for (size_t i = 0; i < EventDefine::Jigsaw_PieceLength.size(); ++i) {
        // The pieces form a square, so a side of n needs n * n of them: a side of 4 would need 16.
        // The two lists are matched by index.
        EXPECT_EQ(EventDefine::Jigsaw_PieceCount_Total[i],
                  EventDefine::Jigsaw_PieceLength[i] * EventDefine::Jigsaw_PieceLength[i]);
    }
    // The level total must equal the sum over all pictures, so a new picture means changing the
    // list and the total together.
    EXPECT_EQ(std::accumulate(EventDefine::Jigsaw_PieceCount_Total.begin(), EventDefine::Jigsaw_PieceCount_Total.end(), 0),
              EventDefine::Jigsaw_LevelCount_Total);
    EXPECT_EQ(std::accumulate(EventDefine::Jigsaw_PieceCount_Pixel.begin(), EventDefine::Jigsaw_PieceCount_Pixel.end(), 0),
              EventDefine::Jigsaw_LevelCount_Pixel);
    EXPECT_EQ(static_cast<int>(EventDefine::Jigsaw_PieceLength.size()), EventDefine::Jigsaw_ImageCount);
}

TEST(DefinesTest, OverlayTablesCoverEveryOverlayKind) {
    EXPECT_EQ(GlobalDefine::atlasBubble_Special_1.size(), 30u);
    // The entries checked lie mostly where the naming changes: 13 is a filler, 14 has a suffix, 22
    // has none, 23 turns to another series, and 29 is the last. A name added or dropped earlier in
    // the list would shift them.
    EXPECT_EQ(GlobalDefine::atlasBubble_Special_1[13], "Empty");
    EXPECT_EQ(GlobalDefine::atlasBubble_Special_1[14], "Bubble_Special_1_14_light");
    EXPECT_EQ(GlobalDefine::atlasBubble_Special_1[22], "Bubble_Special_1_22");
    EXPECT_EQ(GlobalDefine::atlasBubble_Special_1[23], "Bubble_Special_0_01_iron");
    EXPECT_EQ(GlobalDefine::atlasBubble_Special_1[29], "Bubble_Special_1_29_ufo");
    EXPECT_EQ(GlobalDefine::specialBubbleText_1_Title[13], 123);
    EXPECT_EQ(GlobalDefine::specialBubbleText_1_Title[14], 147);
    EXPECT_EQ(GlobalDefine::specialBubbleText_1_Title[23], 169);
    EXPECT_EQ(GlobalDefine::specialBubbleText_1_Contents[24], 156);
    EXPECT_EQ(GlobalDefine::specialBubbleText_1_Contents[29], 160);
}

TEST(DefinesTest, ThemesInTheirFixedOrder) {
    EXPECT_EQ(ServerDefine::JigsawThemes.size(), 17u);
    // The first, a middle and the last position are pinned, so themes moved across these places
    // are noticed.
    EXPECT_EQ(ServerDefine::JigsawThemes[0], "hobby");
    EXPECT_EQ(ServerDefine::JigsawThemes[4], "world landmark");
    EXPECT_EQ(ServerDefine::JigsawThemes[16], "fruits");
    // Each theme is a folder of its own: a repeated name would merge two themes' pictures.
    std::set<std::string_view> distinct(ServerDefine::JigsawThemes.begin(), ServerDefine::JigsawThemes.end());
    // A set keeps one copy of equal names, so the sizes agree only when no name is repeated.
    EXPECT_EQ(distinct.size(), ServerDefine::JigsawThemes.size());
}

TEST(DefinesTest, ConstantsSpotCheck) {
    // The inverse is a constant of its own, so changing one of the two without the other fails
    // here. The tolerance allows for float rounding in the product.
    EXPECT_NEAR(GlobalDefine::lineHeight * GlobalDefine::lineHeightInverse, 1.0f, 1e-6f);
    EXPECT_EQ(EventDefine::Goals_GoalCount[5], 12);
    EXPECT_EQ(GlobalDefine::extraBubblePrice[3], 41);
    EXPECT_EQ(GlobalDefine::window_tutorial_jigsaw, "jigsaw_tutorial");
}

}  // namespace
