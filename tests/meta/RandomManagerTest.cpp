// The content picker: fresh content only while it lasts, the normal and pixel-art shares, whether a
// jigsaw or an adventure can be made, the playable themes and the day's goal kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "foundation/LevelSummary.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"
#include "services/ServerClient.h"
#include "tests/meta/MetaFixture.h"

namespace {

// These tests set up the level counts and reservations themselves and work on the picker without
// starting a run.
class RandomManagerTest : public MetaTest {
protected:
    // `normal` normal levels and `pixel` pixel-art levels (the pixel-art ones last).
    void Levels(int normal, int pixel) {
        // Levels are numbered from 1 and only the pixel-art ones get a summary, so Levels(90, 10)
        // makes 1 to 90 normal and 91 to 100 pixel-art. The picker is initialized last so that it
        // counts the new set. Reservations made earlier in a test are not cleared here.
        game->levelCount = normal + pixel;
        game->levelSummaries.clear();
        for (int level = normal + 1; level <= normal + pixel; ++level) game->levelSummaries.emplace_back(level, 0, 0, "x0000", true);
        picker->Initialize();
    }
    // Reserves the levels from `from` to `to`, both included, for 30 days.
    void Reserve(int from, int to) {
        std::vector<int> levels;
        for (int level = from; level <= to; ++level) levels.push_back(level);
        user->SaveUsedInfo_Level(levels, 30);
    }
    int PixelsIn(const std::vector<int>& levels) const {
        return static_cast<int>(std::count_if(levels.begin(), levels.end(), [this](int l) { return picker->IsPixelLevel(l); }));
    }
    // Looks the levels up in the store's current reservation summary, so the answer follows
    // whatever was last saved or read back.
    bool AnyReserved(const std::vector<int>& levels) const {
        const std::vector<int>& summary = user->usedinfo_LevelSummary;
        return std::any_of(levels.begin(), levels.end(), [&](int l) { return std::find(summary.begin(), summary.end(), l) != summary.end(); });
    }
};

// 50 normal and 10 pixel-art levels stay fresh, and a draw takes 28 and 3 of them. Twenty draws
// would need 560 normal levels, so the test also depends on a draw reserving nothing itself.
TEST_F(RandomManagerTest, DrawsKeepTheirSharesAndNeverRepeatOrTakeReservedLevelsWhileFreshOnesLast) {
    Levels(90, 10);
    Reserve(1, 40);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const std::vector<int> month = picker->GetRandomLevelList(31, 3);
        EXPECT_EQ(month.size(), 31u);
        EXPECT_EQ(PixelsIn(month), 3);
        EXPECT_EQ(std::set<int>(month.begin(), month.end()).size(), month.size());
        EXPECT_FALSE(AnyReserved(month));
    }
    // The secret level's draw of one normal and one pixel-art level, first of either kind.
    int pixelFirst = 0;
    // A fair order puts the pixel-art level first in about 100 of 200 draws. The bounds lie more
    // than five standard deviations away, so chance hardly ever fails the test, while a fixed
    // order gives 0 or 200.
    for (int round = 0; round < 200; ++round) pixelFirst += picker->IsPixelLevel(picker->GetRandomLevelList(2, 1).front()) ? 1 : 0;
    EXPECT_GT(pixelFirst, 60);
    EXPECT_LT(pixelFirst, 140);
}

TEST_F(RandomManagerTest, ADrawShortOfFreshLevelsIsFilledWithUsedNormalLevels) {
    Levels(30, 10);
    Reserve(31, 40);  // every pixel-art level
    // This adds to the reservation above and does not replace it. Levels 17 to 30 remain, 14 fresh
    // normal ones and no fresh pixel-art level.
    Reserve(1, 16);
    const std::vector<int> drawn = picker->GetRandomLevelList(16, 2);
    ASSERT_EQ(drawn.size(), 16u);
    EXPECT_EQ(PixelsIn(drawn), 0);
    const auto used = std::count_if(drawn.begin(), drawn.end(), [](int l) { return l <= 16; });
    EXPECT_EQ(used, 2) << "14 fresh normal levels and 2 used ones";
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 16u);
    // A game with too few levels gets a shorter draw.
    Levels(5, 0);
    // Levels 1 to 5 are still reserved from above, yet all five are drawn: used levels fill the
    // list, and no level is repeated to reach 8.
    EXPECT_EQ(picker->GetRandomLevelList(8, 2).size(), 5u);
}

TEST_F(RandomManagerTest, AReservationLeavesThePicksAtMidnightAfterItsThirtyDays) {
    Levels(60, 10);
    SetNow({2024, 5, 10, 15, 0, 0});
    Reserve(1, 55);
    // Expiry is found at start-up, where the reservations are read back.
    SetNow({2024, 6, 9, 23, 59, 59});
    // The reservations are read back before the picker recounts; in the other order it would count
    // with the expired ones still in place.
    user->CreateUsedInfos();
    picker->RefreshPlayableLevels();
    EXPECT_EQ(picker->playableLevelCount_Normal, 5);
    for (int round = 0; round < 10; ++round) EXPECT_FALSE(AnyReserved(picker->GetRandomLevelList(5, 0)));
    SetNow({2024, 6, 10, 0, 0, 0});
    user->CreateUsedInfos();
    picker->RefreshPlayableLevels();
    EXPECT_EQ(picker->playableLevelCount_Normal, 60);
}

struct ThresholdCase {
    int normal, pixel;
    bool jigsaw, adventure;
};

TEST_F(RandomManagerTest, AJigsawNeeds105FreshLevelsWithTenPixelArtAndAnAdventure50) {
    // The two kinds are not interchangeable. 94 + 20 makes 114 levels and still no jigsaw, and 44
    // + 6 makes 50 and no adventure, so extra pixel-art levels don't replace missing normal ones.
    // Normal levels can fill in for an adventure (50 + 0) but not for a jigsaw (200 + 9).
    const ThresholdCase cases[] = {
        {95, 10, true, true},   {94, 20, false, true}, {95, 9, false, true},  {200, 9, false, true},
        {47, 3, false, true},   {46, 3, false, false}, {46, 5, false, true},  {44, 6, false, false},
        {49, 0, false, false},  {50, 0, false, true},
    };
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normal << " normal, " << c.pixel << " pixel");
        Levels(c.normal, c.pixel);
        EXPECT_EQ(picker->CanCreateJigsawSet(), c.jigsaw);
        EXPECT_EQ(picker->CanCreateAdventureSet(), c.adventure);
    }
}

TEST_F(RandomManagerTest, AThemeIsPlayableWithThreeFreshPicturesUnlessItIsReserved) {
    // The catalogue has eight pictures of each of four themes (hobby 1-8, garden life 9-16, ...).
    for (int picture = 1; picture <= 5; ++picture) user->SaveUsedInfo_Jigsaw(picture, "hobby", 30);
    EXPECT_EQ(picker->GetPlayableThemes(), (std::vector<std::string>{"hobby", "garden life", "fashion", "money"}));
    user->SaveUsedInfo_Jigsaw(6, "hobby", 30);
    user->SaveUsedInfo_Theme("fashion", 30);
    EXPECT_EQ(picker->GetPlayableThemes(), (std::vector<std::string>{"garden life", "money"}));
    for (int round = 0; round < 10; ++round) {
        const std::vector<int> pictures = picker->GetRandomJigsawList();
        ASSERT_EQ(pictures.size(), 3u);
        // The draw records its theme in currentJigsawTheme, so it is read after the draw. Garden
        // life holds pictures 9 to 16 and money 25 to 32.
        const int first = picker->currentJigsawTheme == "money" ? 25 : 9;
        for (int picture : pictures) EXPECT_TRUE(picture >= first && picture < first + 8) << picture;
        EXPECT_EQ(picker->currentJigsawTheme_Localized, picker->currentJigsawTheme == "money" ? "Money" : "Garden Life");
    }
    client->metaInfo.clear();  // offline with nothing cached: no theme has pictures
    // 200 normal and 20 pixel-art levels are plenty for a jigsaw, so the refusal can only come
    // from the missing pictures.
    Levels(200, 20);
    EXPECT_FALSE(picker->CanCreateJigsawSet());
    EXPECT_EQ(RandomManager::GetThemeIndex("Garden Life"), 1);
    EXPECT_EQ(RandomManager::GetThemeIndex("dinosaurs"), -1);
}

// A game state and the exact set of goal kinds, by number, that may come up in it.
struct GoalsCase {
    const char* name;
    int clearLevel;
    SpecialEventType event;
    int eventProgress;  // adventure steps won or jigsaw pieces uncovered
    std::set<int> possible;
};

TEST_F(RandomManagerTest, TheDayDrawsTwoGoalKindsTheComingLevelsAndTheEventCanServe) {
    // Levels 7, 14, 21, 28 pay a reward and 11, 22 are hard (as the fixture's summary says).
    const GoalsCase cases[] = {
        {"start of the game, no event", 0, SpecialEventType::NONE, 0, {0, 2, 3, 4}},
        {"past the last level", kLevelCount, SpecialEventType::ADVENTURE, 0, {0, 1, 4}},
        {"adventure at 43", 100, SpecialEventType::ADVENTURE, 43, {0, 1, 2, 3, 4}},
        {"adventure at 44", 100, SpecialEventType::ADVENTURE, 44, {0, 2, 3, 4}},
        {"jigsaw at 98", 100, SpecialEventType::JIGSAW_PUZZLE, 98, {0, 1, 2, 3, 4}},
        {"jigsaw at 99", 100, SpecialEventType::JIGSAW_PUZZLE, 99, {0, 2, 3, 4}},
        {"one reward level ahead", 393, SpecialEventType::NONE, 0, {0, 3, 4}},
    };
    for (const GoalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::SaveData("CLEAR_LEVEL", c.clearLevel);
        events->onSpecialEvent = c.event != SpecialEventType::NONE;
        events->currentEvent = c.event;
        events->eventInfo_Adventure.clearedLevel = c.eventProgress;
        // A new record drops the plate of the case before, so only this case's progress counts.
        events->eventInfo_Jigsaw = EventInfo_Jigsaw();
        events->eventInfo_Jigsaw.AddJigsawPlate(JigsawPlate(false, c.eventProgress, 105, {}, {}));
        std::set<int> seen;
        for (int round = 0; round < 60; ++round) {
            const std::vector<int> kinds = picker->GetRandomGoalsList(5, 2, 30);
            ASSERT_EQ(kinds.size(), 2u);
            EXPECT_NE(kinds[0], kinds[1]);
            seen.insert(kinds.begin(), kinds.end());
        }
        // Equality checks both ways: no kind outside the set was drawn, and each kind in it came
        // up at least once in the 60 rounds.
        EXPECT_EQ(seen, c.possible);
    }
}

TEST_F(RandomManagerTest, NoLevelIsPixelArtBeforeThePickerStarts) {
    // Level 10 is pixel-art in the fixture's summary, but the picker answers from what Initialize
    // built, so before that the answer is false.
    EXPECT_FALSE(picker->IsPixelLevel(10));
    picker->Initialize();
    EXPECT_TRUE(picker->IsPixelLevel(10));
    EXPECT_FALSE(picker->IsPixelLevel(11));
}

}  // namespace
