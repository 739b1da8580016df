// The event records: their progress rules, and their stored text forms, which read back into the same text
// and refuse a list that is short or does not read.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "meta/CalendarLevels.h"
#include "meta/EventInfo_Adventure.h"
#include "meta/EventInfo_Daily.h"
#include "meta/EventInfo_Goals.h"
#include "meta/EventInfo_Jigsaw.h"
#include "meta/EventInfo_Secret.h"
#include "tests/support/TestEngine.h"

namespace {

using Texts = std::vector<std::string>;
using EventRecordsTest = EngineTest;

// Gives one flag per piece with the first ones set: Pieces(4, 2) is 1, 1, 0, 0. The second number
// must not be larger than the first, because the writes are not checked against the size.
std::vector<int> Pieces(int count, int uncovered) {
    std::vector<int> flags(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < uncovered; ++i) flags[static_cast<std::size_t>(i)] = 1;
    return flags;
}

// Numbers the pieces on from 100 across the slots, so no level appears twice: 100 to 115, 116 to
// 140 and 141 to 204.
std::array<std::vector<int>, 3> JigsawLevels() {
    std::array<std::vector<int>, 3> levels;
    int level = 100;
    for (std::size_t slot = 0; slot < 3; ++slot)
        for (int i = 0; i < std::array{16, 25, 64}[slot]; ++i) levels[slot].push_back(level++);
    return levels;
}

std::array<std::vector<int>, 3> JigsawClears(int a, int b, int c) { return {Pieces(16, a), Pieces(25, b), Pieces(64, c)}; }

// Reads a list as the named kind and writes it out again, so one table can hold cases of every
// kind. An empty result means the record refused the list, but a kind not named here gives the
// same, so the tables must use exactly these words.
std::optional<Texts> ReadBack(const std::string& kind, const Texts& list) {
    // An adventure needs its path of 50 levels beside the text; the levels' values play no part in
    // the stored form.
    const std::vector<int> path(50, 9);
    if (kind == "goals")
        if (auto r = EventInfo_Goals::FromStored(list)) return r->ToStored();
    if (kind == "daily")
        if (auto r = EventInfo_Daily::FromStored(list)) return r->ToStored();
    if (kind == "secret")
        if (auto r = EventInfo_Secret::FromStored(list)) return r->ToStored();
    // The flags have to agree with the counts in the round-trip case: 16, 3 and 0 uncovered
    // pieces, 19 in all.
    if (kind == "jigsaw")
        if (auto r = EventInfo_Jigsaw::FromStored(list, JigsawLevels(), JigsawClears(16, 3, 0))) return r->ToStored();
    if (kind == "adventure")
        if (auto r = EventInfo_Adventure::FromStored(list, path)) return r->ToStored();
    return std::nullopt;
}

struct FormCase {
    const char* kind;
    Texts stored;
};

TEST_F(EventRecordsTest, EveryRecordReadsBackIntoTheSameText) {
    // The goals end in 2 because two of the four are met, type 0 with 1 of 1 and type 5 with 12 of
    // 12. The adventure has cleared 43 of its 50 steps.
    const FormCase cases[] = {
        {"goals", {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "2", "1", "2", "0", "1", "1", "5", "12", "12", "6", "0", "1", "2"}},
        {"daily", {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "77", "1"}},
        {"secret", {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "130", "0", "1"}},
        {"jigsaw", {"2024-05-10 12:00:00", "2024-05-18 00:00:00", "garden life", "9", "10", "11", "16", "3", "0", "19", "1", "2"}},
        {"adventure", {"2024-05-10 12:00:00", "2024-05-14 00:00:00", "43"}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::optional<Texts> back = ReadBack(c.kind, c.stored);
        // Stops before the empty optional would be dereferenced.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.stored);
    }
}

TEST_F(EventRecordsTest, AListThatIsShortOrDoesNotReadIsNoRecord) {
    // Besides short lists and an empty one, these are full-length lists with one bad entry: a
    // count of "x", a goal type of 9, a start that is no date, a thirteenth month, and step 51 on
    // a path of 50.
    const FormCase cases[] = {
        {"goals", {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "2", "1", "2"}},
        {"goals", {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "2", "x", "2", "0", "1", "1", "5", "12", "12", "6", "0", "1", "2"}},
        {"goals", {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "9", "1", "2", "0", "1", "1", "5", "12", "12", "6", "0", "1", "2"}},
        {"goals", {"yesterday", "2024-05-11 00:00:00", "2", "1", "2", "0", "1", "1", "5", "12", "12", "6", "0", "1", "2"}},
        {"daily", {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "77"}},
        {"daily", {"2024-05-10 12:00:00", "2024-13-11 00:00:00", "77", "0"}},
        {"secret", {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "130", "0"}},
        {"jigsaw", {"2024-05-10 12:00:00", "2024-05-18 00:00:00", "hobby", "2", "3", "4", "0", "0", "0", "0", "0"}},
        {"jigsaw", {"2024-05-10 12:00:00", "2024-05-18 00:00:00", "hobby", "2", "3", "4", "0", "0", "0", "0", "5", "0"}},
        {"adventure", {"2024-05-10 12:00:00", "2024-05-14 00:00:00"}},
        {"adventure", {"2024-05-10 12:00:00", "2024-05-14 00:00:00", "51"}},
        {"goals", {}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " of " << c.stored.size());
        EXPECT_FALSE(ReadBack(c.kind, c.stored).has_value());
    }
}

TEST_F(EventRecordsTest, APictureWhosePieceListsDoNotFitIsNoRecord) {
    // The text has its twelve entries and its counts of 0 agree with the flags, so each refusal
    // below comes from the lists beside it: 63 levels for 64 pieces, a flag that is neither 0 nor
    // 1, and a path of 49 levels.
    const Texts list{"2024-05-10 12:00:00", "2024-05-18 00:00:00", "hobby", "2", "3", "4", "0", "0", "0", "0", "0", "0"};
    std::array<std::vector<int>, 3> shortLevels = JigsawLevels();
    shortLevels[2].pop_back();
    EXPECT_FALSE(EventInfo_Jigsaw::FromStored(list, shortLevels, JigsawClears(0, 0, 0)));
    std::array<std::vector<int>, 3> badFlags = JigsawClears(0, 0, 0);
    badFlags[1][4] = 7;
    EXPECT_FALSE(EventInfo_Jigsaw::FromStored(list, JigsawLevels(), badFlags));
    EXPECT_FALSE(EventInfo_Adventure::FromStored({"2024-05-10 12:00:00", "2024-05-14 00:00:00", "0"}, std::vector<int>(49, 1)));
}

TEST_F(EventRecordsTest, GoalsCountUpToTheirTargetAndOpenTheSecretLevelAfterTheFirstThree) {
    // Types, counts and targets run in parallel, one entry per goal. Each goal is one short of its
    // target, for example 11 of 12 for type 5, so a single CountUp meets it.
    EventInfo_Goals goals(false, {2, 0, 5, 6}, {1, 0, 11, 0}, {2, 1, 12, 1}, "s", "e");
    EXPECT_FALSE(goals.CanPlaySecret());
    goals.CountUp(GoalEventType::USE_ITEM_1);  // not among the four
    EXPECT_EQ(goals.completeCount, 0);
    for (GoalEventType type : {GoalEventType::GET_REWARD_2, GoalEventType::CLEAR_DAILY_1, GoalEventType::CLEAR_LEVEL_12}) goals.CountUp(type);
    EXPECT_EQ(goals.completeCount, 3);
    EXPECT_TRUE(goals.CanPlaySecret());
    // A met goal no longer counts, so it stays at 12 of 12 and is not added to completeCount a
    // second time.
    goals.CountUp(GoalEventType::CLEAR_LEVEL_12);  // met already
    EXPECT_EQ(goals.goals[2].clearCount, 12);
    goals.CountUp(GoalEventType::CLEAR_SECRET_LEVEL_1);
    // The secret level closes again once its own goal, the fourth, is met.
    EXPECT_FALSE(goals.CanPlaySecret());
    EXPECT_TRUE(goals.cleared);
    // Four met goals make the record won whatever the stored count says.
    const auto stored = EventInfo_Goals::FromStored(
        {"2024-05-10 12:00:00", "2024-05-11 00:00:00", "2", "2", "2", "0", "1", "1", "5", "12", "12", "6", "1", "1", "0"});
    // The stored text ends in 0 met goals although all four counts have reached their targets.
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->cleared);
}

TEST_F(EventRecordsTest, PiecesAndStepsMoveOnlyForward) {
    JigsawPlate plate(false, 0, 4, {1, 2, 3, 4}, {0, 0, 0, 0});
    // Pieces count from 0. Piece 1 counts once although it comes twice, and -1 and 4 lie outside
    // the four pieces, so only 1 and 3 are uncovered.
    for (int piece : {1, 1, -1, 4, 3}) plate.ClearedPiece(piece);
    EXPECT_EQ(plate.clearCount, 2);
    EXPECT_EQ(plate.clearList, (std::vector<int>{0, 1, 0, 1}));

    // One piece of the third picture is still covered: 16 + 25 + 63 = 104 of 105.
    const Texts list{"2024-05-10 12:00:00", "2024-05-18 00:00:00", "hobby", "2", "3", "4", "16", "25", "63", "104", "0", "0"};
    EXPECT_FALSE(EventInfo_Jigsaw::FromStored(list, JigsawLevels(), JigsawClears(16, 25, 63))->cleared);
    Texts whole = list;
    whole[8] = "64";
    whole[9] = "105";
    EXPECT_TRUE(EventInfo_Jigsaw::FromStored(whole, JigsawLevels(), JigsawClears(16, 25, 64))->cleared);

    EventInfo_Adventure adventure(false, 10, std::vector<int>(50, 1), "s", "e");
    // Step 9 lies behind the ten already cleared, so nothing moves and the current step stays at
    // 10 + 1 = 11. After step 50 there is no next one, so the current step stays on the last.
    adventure.SetClear(9);
    EXPECT_EQ(adventure.clearedLevel, 10);
    EXPECT_EQ(adventure.currentLevel, 11);
    adventure.SetClear(50);
    EXPECT_EQ(adventure.currentLevel, 50);
    EXPECT_TRUE(adventure.cleared);
}

struct MonthCase {
    const char* name;
    int days;
    std::vector<int> clears;
    int clearCount;
    float percent;
};

TEST_F(EventRecordsTest, AMonthIsCompleteOnlyWhenEveryOneOfItsDaysIsCleared) {
    // The share is taken over the days of the month, not over the length of the list: two flags in
    // a month of 30 give 2/30, and with four flags in a month of two days only the first two
    // count, giving 1/2.
    const MonthCase cases[] = {
        {"all cleared", 3, {1, 1, 1}, 3, 1.0f},
        {"one left", 4, {1, 0, 1, 1}, 3, 0.75f},
        {"empty list", 30, {}, 0, 0.0f},
        {"short list, all cleared", 30, {1, 1}, 2, 2.0f / 30},
        {"flags past the month's end", 2, {1, 0, 1, 1}, 1, 0.5f},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarLevels month(2024, 6, c.days, {}, c.clears);
        EXPECT_EQ(month.clearCount, c.clearCount);
        EXPECT_FLOAT_EQ(month.clearPercent, c.percent);
        EXPECT_EQ(month.IsComplete(), c.percent == 1.0f);
    }
    // The month has 29 days but its lists hold two, so days 3 and 29 are real days without an
    // entry. Setting them changes nothing, and reading them gives 0 or false.
    CalendarLevels month(2024, 2, 29, std::vector<int>(2, 5), std::vector<int>(2, 0));
    EXPECT_EQ(month.name, "202402");
    for (int day : {0, 3, 29, -1}) month.SetClear(day);  // days the lists do not hold
    EXPECT_EQ(month.clearList, (std::vector<int>{0, 0}));
    EXPECT_EQ(month.GetLevelNumber(3), 0);
    EXPECT_FALSE(month.GetCleared(40));
    month.SetClear(2);
    EXPECT_TRUE(month.GetCleared(2));
}

}  // namespace
