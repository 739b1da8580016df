// Stored lists: one text entry of the elements joined by ",", read back element by element. A text
// element holding "," would come back as two elements, so such a list is never written.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/foundation/UserDataFixture.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Checks each direction of list storage by itself and then the round trip: saved lists are
// inspected in the raw preference store, and texts planted there are read through the typed
// loaders. The fixture also replaces the static hook that is told of a refused element, so that
// tests can see the key and the element it was given. The hook is put back when the test ends.
class UserDataListsTest : public UserDataTest {
protected:
    // The release build's behaviour: the debug stop is replaced by a recorder of what it was shown.
    UserDataListsTest() : debugStop(std::exchange(UserData::listElementFault, [this](std::string_view key, std::string_view element) {
                              faults.emplace_back(std::string(key), std::string(element));
                          })) {}
    // The hook is static and the recorder holds this fixture's address. Left in place, it would
    // point to a destroyed object in the next test.
    ~UserDataListsTest() override { UserData::listElementFault = std::move(debugStop); }

    std::function<void(std::string_view, std::string_view)> debugStop;
    std::vector<std::pair<std::string, std::string>> faults;
};

TEST_F(UserDataListsTest, TheFormsOfAnEmptyListReadBackEmpty) {
    const struct {
        const char* name;
        const char* stored;  // nullptr: no entry
    } cases[] = {{"missing key", nullptr}, {"the text empty", "empty"}, {"the empty text", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one key, so the previous form is removed first. For nullptr nothing is
        // put back and the key stays absent.
        Raw().DeleteKey("Collection_PixelArt");
        if (c.stored) Raw().SetString("Collection_PixelArt", c.stored);
        EXPECT_TRUE(UserData::LoadListInt("Collection_PixelArt").empty());
        EXPECT_TRUE(UserData::LoadListLong("Collection_PixelArt").empty());
        EXPECT_TRUE(UserData::LoadListFloat("Collection_PixelArt").empty());
        EXPECT_TRUE(UserData::LoadListBool("Collection_PixelArt").empty());
        EXPECT_TRUE(UserData::LoadListString("Collection_PixelArt").empty());
    }
    // None of these forms counts as damage: three cases with five loaders each, and no warning.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(UserDataListsTest, ListsAreWrittenAsOneJoinedText) {
    const struct {
        const char* name;
        // Held as a function so that each save runs in its own turn; all write to "L" and replace
        // the text of the case before.
        std::function<bool()> save;
        const char* stored;
    } cases[] = {
        {"ints", [] { return UserData::SaveList("L", std::vector<int>{3, 15, 7}); }, "3,15,7"},
        {"negative int", [] { return UserData::SaveList("L", std::vector<int>{-4}); }, "-4"},
        {"empty", [] { return UserData::SaveList("L", std::vector<int>{}); }, ""},
        {"bools", [] { return UserData::SaveList("L", std::vector<bool>{true, false, true}); }, "True,False,True"},
        {"floats", [] { return UserData::SaveList("L", std::vector<float>{1.5f, 0.1f, -2.f}); }, "1.5,0.1,-2"},
        {"texts", [] { return UserData::SaveList("L", std::vector<std::string>{"a b", "", "c"}); }, "a b,,c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.save());
        // The default "missing" tells an entry holding the empty text from no entry at all: saving
        // an empty list does write one.
        EXPECT_EQ(Raw().GetString("L", "missing"), c.stored);
    }
}

TEST_F(UserDataListsTest, ListsReadBackAsTheyWereSaved) {
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int and the
    // minus sign is applied only after the literal.
    UserData::SaveList("Ints", std::vector<int>{3, 15, 7, -2147483647 - 1});
    EXPECT_EQ(UserData::LoadListInt("Ints"), (std::vector<int>{3, 15, 7, -2147483647 - 1}));
    UserData::SaveList("Bools", std::vector<bool>{true, false});
    EXPECT_EQ(UserData::LoadListBool("Bools"), (std::vector<bool>{true, false}));
    // The vectors are compared exactly, so the written digits must be enough to restore the same
    // float, even for 0.1, which has no exact binary form.
    UserData::SaveList("Floats", std::vector<float>{0.1f, 1e20f, 16777216.f});
    EXPECT_EQ(UserData::LoadListFloat("Floats"), (std::vector<float>{0.1f, 1e20f, 16777216.f}));
    UserData::SaveList("Texts", std::vector<std::string>{"garden life", "hobby"});
    EXPECT_EQ(UserData::LoadListString("Texts"), (std::vector<std::string>{"garden life", "hobby"}));
}

TEST_F(UserDataListsTest, StoredTextsAreReadByElementType) {
    Raw().SetString("Bools", "true,FALSE,True,tRuE");
    EXPECT_EQ(UserData::LoadListBool("Bools"), (std::vector<bool>{true, false, true, true}));
    // 5000000000 does not fit 32 bits, so it reads back only through the 64-bit loader.
    Raw().SetString("Longs", "5000000000,-1,0");
    EXPECT_EQ(UserData::LoadListLong("Longs"), (std::vector<int64_t>{5'000'000'000, -1, 0}));
    // Empty pieces are kept, the one after the last comma included: three commas make four pieces.
    EXPECT_EQ(UserData::CSVToList("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
}

// A damaged element costs the player that element, not the whole list (nor the start-up).
TEST_F(UserDataListsTest, APieceThatIsNotAnElementIsLeftOutWithAWarning) {
    // Of five pieces 4 and 9 are kept. "x", the empty piece and 5000000000, which is too large for
    // an int, are left out with one warning each, hence the 3 below.
    Raw().SetString("Collection_Bookmark", "4,x,9,,5000000000");
    EXPECT_EQ(UserData::LoadListInt("Collection_Bookmark"), (std::vector<int>{4, 9}));
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Collection_Bookmark"), 3);
    // "yes" is left out, not read as false, so elements after such a piece would move up by one
    // place.
    Raw().SetString("Flags", "True,yes");
    EXPECT_EQ(UserData::LoadListBool("Flags"), (std::vector<bool>{true}));
}

TEST_F(UserDataListsTest, ATextElementWithACommaIsRefusedAndNothingIsWritten) {
    // An earlier value shows that a refused save neither clears nor partly overwrites the entry.
    // One bad element is enough to refuse the list, even after a good one.
    Raw().SetString("Usedinfo_Jigsaw_3", "before");
    EXPECT_FALSE(UserData::SaveList("Usedinfo_Jigsaw_3", std::vector<std::string>{"2024-05-10", "a,b"}));
    EXPECT_EQ(Raw().GetString("Usedinfo_Jigsaw_3", ""), "before");
    EXPECT_EQ(Log::Count(LogLevel::Error, "Usedinfo_Jigsaw_3"), 1);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].first, "Usedinfo_Jigsaw_3");
    EXPECT_EQ(faults[0].second, "a,b");

    // With no earlier entry, the refused save must not create the key either.
    EXPECT_FALSE(UserData::SaveList("Fresh", std::vector<std::string>{","}));
    EXPECT_FALSE(UserData::HasKey("Fresh"));
}

// A jigsaw theme from the catalogue is a text element too: with a comma, no record is made of it.
TEST_F(UserDataListsTest, AReservationWhoseThemeHoldsACommaIsNotMade) {
    // The refusal covers the whole reservation: its own entry, the summary entry and both
    // collections in memory stay as they were, and one error is logged for it.
    userData->SaveUsedInfo_Jigsaw(12, "cats, dogs", 30);
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Jigsaw_12"));
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Jigsaw_Summary"));
    EXPECT_TRUE(userData->usedinfo_Jigsaw.empty());
    EXPECT_TRUE(userData->usedinfo_JigsawSummary.empty());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

using UserDataListsDeathTest = UserDataTest;

// Runs on the plain data fixture because the recorder of the list tests would take the place of
// the stop this test waits for.
TEST_F(UserDataListsDeathTest, ADebugBuildStopsAtACommaElement) {
#ifdef NDEBUG
    GTEST_SKIP() << "release build: the list is refused without stopping";
#else
    // In this style the child process starts the test program afresh and runs only this test,
    // rather than going on from a bare fork, which is more dependable if threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The process must end and its error output must match the second argument, so dying for
    // another reason does not pass.
    EXPECT_DEATH(UserData::SaveList("Texts", std::vector<std::string>{"a,b"}), "holds ','");
#endif
}

}  // namespace
