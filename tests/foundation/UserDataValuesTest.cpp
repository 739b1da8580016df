// How single values land in the preference store: bools as the integers 1 and 0, 64-bit integers as their
// decimal text, and the caller's default whenever a key is missing or unreadable.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "tests/foundation/UserDataFixture.h"

namespace {

using UserDataValuesTest = UserDataTest;

TEST_F(UserDataValuesTest, BoolsAreStoredAsOneAndZero) {
    UserData::SaveData("FIRST_START", true);
    UserData::SaveData("AGREEMENT_EU", false);
    EXPECT_EQ(Raw().GetInt("FIRST_START", -1), 1);
    EXPECT_EQ(Raw().GetInt("AGREEMENT_EU", -1), 0);
    // The store keeps its types apart: asking for text under a key that holds an integer gives the
    // default.
    EXPECT_EQ(Raw().GetString("FIRST_START", "not text"), "not text");  // an integer, not "True"
    // Each value is read with both defaults, so a load that ignored the store and returned its
    // default would fail in one of the rounds.
    for (bool defaultValue : {false, true}) {
        EXPECT_TRUE(UserData::LoadData("FIRST_START", defaultValue));
        EXPECT_FALSE(UserData::LoadData("AGREEMENT_EU", defaultValue));
    }
}

TEST_F(UserDataValuesTest, AnyNonZeroIntegerReadsAsTrue) {
    // The test is "not zero", not "equal to 1" or "above 0", which is why 2, -1 and the lowest int
    // are all included.
    const struct {
        int stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, true}, {-1, true}, {std::numeric_limits<int>::min(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Raw().SetInt("SOUND", c.stored);
        // The default is the opposite of the expected value, so only a real read of the stored
        // integer can pass.
        EXPECT_EQ(UserData::LoadData("SOUND", !c.expected), c.expected);
    }
}

TEST_F(UserDataValuesTest, SixtyFourBitIntegersAreStoredAsDecimalText) {
    // Five billion does not fit a 32-bit int, and the two limits show that the text keeps the full
    // range in both directions.
    const int64_t values[] = {0, 42, -7, 5'000'000'000, std::numeric_limits<int64_t>::max(),
                              std::numeric_limits<int64_t>::min()};
    for (int64_t value : values) {
        SCOPED_TRACE(value);
        UserData::SaveData("PLAY_TIME", value);
        EXPECT_EQ(Raw().GetString("PLAY_TIME", "missing"), std::to_string(value));
        EXPECT_EQ(Raw().GetInt("PLAY_TIME", -99), -99);  // text, not the store's integer
        // -1 is not among the values, so a failed parse cannot pass for a correct one. The braces
        // pick the 64-bit overload; a plain -1 would read the store's integer.
        EXPECT_EQ(UserData::LoadData("PLAY_TIME", int64_t{-1}), value);
    }
}

TEST_F(UserDataValuesTest, A64BitTextThatIsNotANumberGivesTheDefault) {
    // The whole text has to be a number: "12a" does not give 12, and a plus sign, spaces, a
    // fraction or digit grouping are refused too. The row of twenty nines is all digits but
    // exceeds the 64-bit maximum, and it gives the default instead of a clamped value.
    const char* texts[] = {"", "12a", "+5", " 5", "5 ", "1.5", "1,000", "99999999999999999999", "-"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Raw().SetString("PLAY_TIME", text);
        EXPECT_EQ(UserData::LoadData("PLAY_TIME", int64_t{77}), 77);
    }
}

TEST_F(UserDataValuesTest, MissingKeysGiveTheCallersDefault) {
    // The type of the default selects the overload, and so the form in which the key is read.
    EXPECT_TRUE(UserData::LoadData("NONE", true));
    EXPECT_FALSE(UserData::LoadData("NONE", false));
    EXPECT_EQ(UserData::LoadData("NONE", 3), 3);
    EXPECT_EQ(UserData::LoadData("NONE", int64_t{6'000'000'000}), 6'000'000'000);
    EXPECT_FLOAT_EQ(UserData::LoadData("NONE", 0.25f), 0.25f);
    // In C++ a string literal converts to bool more readily than to std::string, so this also
    // guards that the text overload is chosen.
    EXPECT_EQ(UserData::LoadData("NONE", "fallback"), "fallback");
    // Loading with a default does not create the key.
    EXPECT_FALSE(UserData::HasKey("NONE"));
}

TEST_F(UserDataValuesTest, IntsFloatsAndTextsUseTheStoresOwnTypes) {
    UserData::SaveData("COIN", 1200);
    UserData::SaveData("VOLUME", 0.5f);
    UserData::SaveData("sysString", "2024-05-10 12:00:00");
    EXPECT_EQ(Raw().GetInt("COIN", 0), 1200);
    EXPECT_FLOAT_EQ(Raw().GetFloat("VOLUME", 0), 0.5f);
    EXPECT_EQ(Raw().GetString("sysString", ""), "2024-05-10 12:00:00");
    EXPECT_EQ(UserData::LoadData("COIN", 3), 1200);
    EXPECT_FLOAT_EQ(UserData::LoadData("VOLUME", 1.f), 0.5f);
    EXPECT_EQ(UserData::LoadData("sysString", ""), "2024-05-10 12:00:00");
}

TEST_F(UserDataValuesTest, DeleteDataRemovesTheEntry) {
    UserData::SaveData("COIN", 5);
    ASSERT_TRUE(UserData::HasKey("COIN"));
    UserData::DeleteData("COIN");
    EXPECT_FALSE(UserData::HasKey("COIN"));
    EXPECT_EQ(UserData::LoadData("COIN", 3), 3);
}

}  // namespace

namespace {

using UserDataCountsTest = UserDataTest;

// Counts rise by whole steps, never past the top of an int, and never read below 0.
TEST_F(UserDataCountsTest, CountsStopAtTheTopAndNeverReadBelowZero) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // A stored count is raised to 0 before the amount is added: -5 plus 1 gives 1, not -4 cut off
    // at 0. The sum is then held between 0 and the top, so 1000 added five below the top stops
    // there instead of overflowing, and 10 minus 30 gives 0.
    const struct {
        const char* name;
        bool stored;
        int value;
        int amount;
        int expected;
    } cases[] = {
        {"nothing stored", false, 0, 1, 1},
        {"a step", true, 41, 1, 42},
        {"the top", true, kTop, 1, kTop},
        {"a big step near the top", true, kTop - 5, 1000, kTop},
        {"a spend", true, 50, -30, 20},
        {"a spend past zero", true, 10, -30, 0},
        {"below zero", true, -5, 1, 1},
        {"the bottom", true, std::numeric_limits<int>::min(), -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the row with nothing stored would depend on its place in the table.
        Raw().DeleteKey("PLAY_COUNT");
        if (c.stored) Raw().SetInt("PLAY_COUNT", c.value);
        EXPECT_EQ(UserData::AddCount("PLAY_COUNT", c.amount), c.expected);
        // The store must hold the same limited value that was returned. No row expects -1, so a
        // missing key shows up.
        EXPECT_EQ(Raw().GetInt("PLAY_COUNT", -1), c.expected);
    }
}

TEST_F(UserDataCountsTest, ACountBelowZeroIsReadAndStoredAsZeroWithOneWarning) {
    EXPECT_EQ(UserData::LoadCount("COIN", 3), 3);  // nothing stored: the default
    Raw().SetInt("COIN", -40);
    engine::Log::ClearEntries();
    // The key exists, so the default of 3 plays no part and the result is 0. This first read also
    // writes the 0 back, which is why the second read finds nothing to correct and the warning
    // appears once.
    EXPECT_EQ(UserData::LoadCount("COIN", 3), 0);
    EXPECT_EQ(UserData::LoadCount("COIN", 3), 0);
    EXPECT_EQ(Raw().GetInt("COIN", -1), 0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "COIN is stored as -40"), 1);
}

}  // namespace
