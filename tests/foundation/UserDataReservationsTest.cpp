// Reservations keep a level, jigsaw picture or theme out of the random picks from the moment it is used
// until 00:00:00 of the 31st day after (for the 30 days every caller passes); start-up drops the expired.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "foundation/ServerDefine.h"
#include "game/GameManager.h"
#include "meta/RandomManager.h"
#include "tests/foundation/UserDataFixture.h"

namespace {

using engine::DateTime;
using engine::Log;
using engine::LogLevel;

// Records live under one key per number, and a Summary key per kind lists the numbers in use, so
// the tests check the stored text as well as the lists that userData holds in memory. The
// component's own start-up waits for a first frame, and no test here calls Step, so the store
// changes only through the calls a test makes itself.
class UserDataReservationsTest : public UserDataTest {
protected:
    // What a start of the game scene at `now` does with the stored reservations.
    void StartUpAt(const DateTime& now) {
        // The clock comes first because CreateUsedInfos judges expiry against it. LoadUserData
        // then reads the summaries back from the store, and the rebuild works from those numbers.
        // The rebuild replaces the list in memory: a reservation saved just before still appears
        // once, not twice.
        clock().SetLocalNow(now);
        userData->LoadUserData();
        userData->CreateUsedInfos();
    }
    // A record is one text split at its commas: start, end and, for pictures and themes, the theme
    // name as the third field.
    std::vector<std::string> Stored(const std::string& key) { return UserData::LoadListString(key); }
};

TEST_F(UserDataReservationsTest, AReservationEndsAtMidnightOfThe31stDayAcrossMonthAndYearEnds) {
    // The end is the start's date plus 31 days with the time of day dropped. From 2024-01-31, 29
    // days reach February 29 and two more give March 2; in 2023 the same step passes February 28
    // and gives March 3. A reservation made at 15:04:09 therefore lasts 30 days and nearly nine
    // hours, never less than 30 full days.
    const struct {
        DateTime made;
        const char* start;
        const char* end;
    } cases[] = {
        {{2024, 5, 10, 15, 4, 9}, "2024-05-10 15:04:09", "2024-06-10 00:00:00"},
        {{2024, 1, 31, 23, 59, 59}, "2024-01-31 23:59:59", "2024-03-02 00:00:00"},  // through a leap February
        {{2023, 1, 31, 8, 0, 0}, "2023-01-31 08:00:00", "2023-03-03 00:00:00"},
        {{2023, 12, 15, 0, 0, 0}, "2023-12-15 00:00:00", "2024-01-15 00:00:00"},
        {{2024, 4, 30, 12, 30, 0}, "2024-04-30 12:30:00", "2024-05-31 00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // This clears only the store. The list in memory is already empty, because the previous
        // round ended with a start-up at the moment of expiry, so level 7 counts as new again.
        Raw().DeleteAll();
        clock().SetLocalNow(c.made);
        userData->SaveUsedInfo_Level(7, 30);
        ASSERT_EQ(Stored("Usedinfo_Level_7"), (std::vector<std::string>{c.start, c.end}));
        EXPECT_EQ(UserData::LoadListInt("Usedinfo_Level_Summary"), std::vector<int>{7});

        DateTime end;
        ASSERT_TRUE(ParseDate(c.end, "yyyy-MM-dd HH:mm:ss", end));
        // The end is exclusive: one second before it the reservation still holds, and at the end
        // time itself it is gone. Testing both sides of that second pins the comparison.
        StartUpAt(end.AddSeconds(-1));
        ASSERT_EQ(userData->usedinfo_Level.size(), 1u) << "still in force one second before its end";
        EXPECT_EQ(userData->usedinfo_Level[0].startTime, c.start);
        EXPECT_EQ(userData->usedinfo_Level[0].endTime, c.end);

        // Without this, the delCount line below could be one left by an earlier start-up.
        Log::ClearEntries();
        StartUpAt(end);
        EXPECT_TRUE(userData->usedinfo_Level.empty()) << "expired at its end time itself";
        EXPECT_FALSE(UserData::HasKey("Usedinfo_Level_7"));
        // The summary key outlives its last number. A deleted key would return the word given as
        // default and fail here.
        EXPECT_EQ(Raw().GetString("Usedinfo_Level_Summary", "missing"), "");
        EXPECT_TRUE(Log::Contains(LogLevel::Info, "[UserData.CreateUsedInfos] delCount : 1"));
    }
}

TEST_F(UserDataReservationsTest, AnExistingReservationIsNeverRenewed) {
    clock().SetLocalNow({2024, 5, 10, 15, 4, 9});
    userData->SaveUsedInfo_Level(7, 30);
    // Ten days later level 7 is asked for again, alone and in a list with the new level 8. Level 7
    // keeps its end of June 10, while level 8 gets May 20 plus 31 days, June 20. The summary names
    // 7 once, so a repeated number adds no duplicate.
    clock().SetLocalNow({2024, 5, 20, 9, 0, 0});
    userData->SaveUsedInfo_Level(7, 30);
    userData->SaveUsedInfo_Level(std::vector<int>{7, 8}, 30);
    EXPECT_EQ(Stored("Usedinfo_Level_7"), (std::vector<std::string>{"2024-05-10 15:04:09", "2024-06-10 00:00:00"}));
    EXPECT_EQ(Stored("Usedinfo_Level_8"), (std::vector<std::string>{"2024-05-20 09:00:00", "2024-06-20 00:00:00"}));
    EXPECT_EQ(userData->usedinfo_LevelSummary, (std::vector<int>{7, 8}));
    ASSERT_EQ(userData->usedinfo_Level.size(), 2u);
    EXPECT_EQ(userData->usedinfo_Level[0].level, 7);
    EXPECT_EQ(userData->usedinfo_Level[1].level, 8);
}

TEST_F(UserDataReservationsTest, EveryLevelReservationRecountsThePlayableLevels) {
    // The level count has to be set before Initialize, which takes the playable total from it.
    GameManager::Instance()->levelCount = 10;
    RandomManager& picker = *RandomManager::Instance();
    picker.Initialize();
    EXPECT_EQ(picker.playableLevelCount_Total, 10);
    userData->SaveUsedInfo_Level(3, 30);
    EXPECT_EQ(picker.playableLevelCount_Total, 9);
    // Level 3 is already reserved, so this list takes only 4 and 5 out of the total: 9 becomes 7,
    // not 6.
    userData->SaveUsedInfo_Level(std::vector<int>{3, 4, 5}, 30);
    EXPECT_EQ(picker.playableLevelCount_Total, 7);
    // A list stores the summary once at the end, changed or not.
    Raw().DeleteKey("Usedinfo_Level_Summary");
    // The list is empty, yet the deleted key comes back with all three numbers, which shows that
    // the summary is written from memory and not updated from what is stored.
    userData->SaveUsedInfo_Level(std::vector<int>{}, 30);
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Level_Summary"), (std::vector<int>{3, 4, 5}));
}

TEST_F(UserDataReservationsTest, PicturesAndThemesStoreTheirThemeAndLogNewRecords) {
    clock().SetLocalNow({2024, 5, 10, 15, 4, 9});
    // A picture is stored under its own number, 12, but a theme under its index in
    // ServerDefine::JigsawThemes, which is 1 for this one. Reordering that array would make stored
    // theme records point at other themes.
    userData->SaveUsedInfo_Jigsaw(12, "garden life", 30);
    userData->SaveUsedInfo_Theme("garden life", 30);
    EXPECT_EQ(Stored("Usedinfo_Jigsaw_12"),
              (std::vector<std::string>{"2024-05-10 15:04:09", "2024-06-10 00:00:00", "garden life"}));
    EXPECT_EQ(Stored("Usedinfo_Theme_1"),
              (std::vector<std::string>{"2024-05-10 15:04:09", "2024-06-10 00:00:00", "garden life"}));
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Jigsaw_Summary"), std::vector<int>{12});
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Theme_Summary"), std::vector<int>{1});
    EXPECT_TRUE(Log::Contains(LogLevel::Info,
                              "[UserData.SaveUsedInfo_Jigsaw] 12 / garden life / 2024-05-10 15:04:09 / 2024-06-10 00:00:00"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info,
                              "[UserData.SaveUsedInfo_Theme] 1 / garden life / 2024-05-10 15:04:09 / 2024-06-10 00:00:00"));

    // The first calls logged one line each, so the log is emptied before the repeats are counted.
    Log::ClearEntries();
    userData->SaveUsedInfo_Jigsaw(12, "garden life", 30);
    userData->SaveUsedInfo_Theme("garden life", 30);
    EXPECT_EQ(Log::Count(LogLevel::Info), 0) << "no new record, no line";
}

TEST_F(UserDataReservationsTest, EveryJigsawThemeIsReservedUnderItsIndex) {
    for (size_t i = 0; i < ServerDefine::JigsawThemes.size(); ++i) {
        const std::string theme(ServerDefine::JigsawThemes[i]);
        userData->SaveUsedInfo_Theme(theme, 30);
        // at() throws when the theme field is absent, so a short record fails the test instead of
        // reading past the end of the vector.
        EXPECT_EQ(Stored("Usedinfo_Theme_" + std::to_string(i)).at(2), theme);
    }
    // Each index adds a number of its own, so the summary ends up as long as the theme array.
    EXPECT_EQ(userData->usedinfo_ThemeSummary.size(), 17u);
}

// Reserving an unknown theme under theme 0 would hide "hobby" from the jigsaw picks for a month.
TEST_F(UserDataReservationsTest, AnUnknownThemeIsNotReserved) {
    // Names must match exactly: a capital letter or a trailing space is enough to make a theme
    // unknown. The log is cleared in each round so that the count of one belongs to that name
    // alone.
    for (const char* theme : {"dinosaurs", "", "Hobby", "hobby "}) {
        SCOPED_TRACE(theme);
        Log::ClearEntries();
        userData->SaveUsedInfo_Theme(theme, 30);
        EXPECT_EQ(Log::Count(LogLevel::Warning, "is not a jigsaw theme"), 1);
    }
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Theme_0"));
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Theme_Summary"));
    EXPECT_TRUE(userData->usedinfo_Theme.empty());
}

TEST_F(UserDataReservationsTest, SummaryNumbersWithoutARecordStayUntilSomethingExpires) {
    clock().SetLocalNow({2024, 5, 10, 12, 0, 0});
    userData->SaveUsedInfo_Level(std::vector<int>{1, 2, 3}, 30);
    UserData::DeleteData("Usedinfo_Level_2");  // a summary number whose record is gone

    // Nothing has expired on May 11, so the summary is left as stored and still names 2, although
    // only levels 1 and 3 get an entry in memory.
    StartUpAt({2024, 5, 11, 12, 0, 0});
    EXPECT_EQ(userData->usedinfo_Level.size(), 2u);
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Level_Summary"), (std::vector<int>{1, 2, 3}));

    // Made on June 1, the picture's reservation runs until July 2 and so outlives the start-up on
    // June 10, at which the levels end.
    clock().SetLocalNow({2024, 6, 1, 12, 0, 0});
    userData->SaveUsedInfo_Jigsaw(5, "food", 30);  // ends later than the levels
    StartUpAt({2024, 6, 10, 0, 0, 0});
    EXPECT_TRUE(userData->usedinfo_Level.empty());
    EXPECT_TRUE(UserData::LoadListInt("Usedinfo_Level_Summary").empty());
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Jigsaw_Summary"), std::vector<int>{5});
    // Only the records of levels 1 and 3 are counted. Number 2 leaves the summary in the same
    // rewrite but had no record to delete.
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "delCount : 2"));
}

// Records that cannot be read are dropped like expired ones, so start-up always reaches its end.
TEST_F(UserDataReservationsTest, UnreadableRecordsAreDropped) {
    const struct {
        const char* key;
        const char* stored;
    } cases[] = {
        {"Usedinfo_Level_1", "2024-05-10 12:00:00"},                       // end missing
        {"Usedinfo_Level_2", "2024-05-10 12:00:00,tomorrow"},              // end not a time
        {"Usedinfo_Level_3", "2024-05-10 12:00:00,2024-02-30 00:00:00"},   // no such day
        {"Usedinfo_Jigsaw_4", "2024-05-10 12:00:00,2024-06-10 00:00:00"},  // theme missing
    };
    for (const auto& c : cases) Raw().SetString(c.key, c.stored);
    // The summaries must name these records. Otherwise start-up would remove them as records no
    // summary names, and the test would not reach the reading of their fields.
    Raw().SetString("Usedinfo_Level_Summary", "1,2,3");
    Raw().SetString("Usedinfo_Jigsaw_Summary", "4");

    StartUpAt({2024, 5, 11, 12, 0, 0});
    for (const auto& c : cases) EXPECT_FALSE(UserData::HasKey(c.key)) << c.key;
    EXPECT_TRUE(userData->usedinfo_Level.empty());
    EXPECT_TRUE(userData->usedinfo_Jigsaw.empty());
    // One count covers both kinds: three levels and one picture.
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "delCount : 4"));
}

TEST_F(UserDataReservationsTest, DeletingOneRecordTouchesTheSummaryOnlyWhenAsked) {
    userData->SaveUsedInfo_Level(std::vector<int>{4, 5}, 30);
    // With false the record goes but its number stays in the summary, the state that start-up
    // tolerates. The later call with true removes 5 only, so 4 remains listed without a record.
    userData->DeleteUsedInfo_Level(4, false);
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Level_4"));
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Level_Summary"), (std::vector<int>{4, 5}));
    userData->DeleteUsedInfo_Level(5, true);
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Level_5"));
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Level_Summary"), std::vector<int>{4});

    userData->SaveUsedInfo_Theme("food", 30);
    // "food" has index 9 in the theme array, and deletion takes that index, not the name.
    userData->DeleteUsedInfo_Theme(9, true);
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Theme_9"));
    EXPECT_TRUE(UserData::LoadListInt("Usedinfo_Theme_Summary").empty());
}

TEST_F(UserDataReservationsTest, DeletingAllRemovesTheStoredRecordsButNotTheListsInMemory) {
    userData->SaveUsedInfo_Level(std::vector<int>{4, 5}, 30);
    userData->SaveUsedInfo_Jigsaw(2, "food", 30);
    userData->SaveUsedInfo_Theme("food", 30);
    userData->DeleteUsedInfo_AllLevel();
    // The jigsaw call removes the theme records too; there is no separate call for them here. The
    // lists in memory keep their entries after both calls, so a caller that needs them empty has
    // to clear them as well.
    userData->DeleteUsedInfo_AllJigsaw();
    for (const char* key : {"Usedinfo_Level_4", "Usedinfo_Level_5", "Usedinfo_Level_Summary", "Usedinfo_Jigsaw_2",
                            "Usedinfo_Jigsaw_Summary", "Usedinfo_Theme_9", "Usedinfo_Theme_Summary"})
        EXPECT_FALSE(UserData::HasKey(key)) << key;
    EXPECT_EQ(userData->usedinfo_LevelSummary.size(), 2u);
    EXPECT_EQ(userData->usedinfo_Jigsaw.size(), 1u);
    EXPECT_EQ(userData->usedinfo_Theme.size(), 1u);
}

TEST_F(UserDataReservationsTest, TheDeveloperResetForgetsEveryReservation) {
    userData->SaveUsedInfo_Level(4, 30);
    userData->SaveUsedInfo_Jigsaw(2, "food", 30);
    userData->SaveUsedInfo_Theme("food", 30);
    // Unlike the two delete-all calls, this empties the lists in memory together with the stored
    // records.
    userData->OnClick_ResetUsedInfo();
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "[UserData.OnClick_ResetUsedInfo] <color=yellow>[Debug] Reset UsedInfo</color>"));
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Level_4"));
    EXPECT_FALSE(UserData::HasKey("Usedinfo_Theme_Summary"));
    EXPECT_TRUE(userData->usedinfo_LevelSummary.empty());
    EXPECT_TRUE(userData->usedinfo_Level.empty());
    EXPECT_TRUE(userData->usedinfo_JigsawSummary.empty());
    EXPECT_TRUE(userData->usedinfo_Jigsaw.empty());
    EXPECT_TRUE(userData->usedinfo_ThemeSummary.empty());
    EXPECT_TRUE(userData->usedinfo_Theme.empty());
}

// Records that no summary names (an older game stored a summary over one it had not read) go at start-up,
// with a warning each; everything else that shares their keys' beginning stays.
TEST_F(UserDataReservationsTest, RecordsThatNoSummaryNamesAreRemovedAtStartUp) {
    // The end lies after the start-up on May 10, so expiry cannot be the reason a record
    // disappears. Pictures get a third field below, since without a theme they would be dropped as
    // unreadable.
    const std::string live = "2024-05-01 10:00:00,2024-06-01 00:00:00";
    Raw().SetString("Usedinfo_Level_Summary", "3");
    Raw().SetString("Usedinfo_Jigsaw_Summary", "");
    for (const char* record : {"Usedinfo_Level_3", "Usedinfo_Level_4", "Usedinfo_Level_12", "Usedinfo_Jigsaw_8"})
        Raw().SetString(record, live + (std::string(record).find("Jigsaw") != std::string::npos ? ",Animal" : ""));
    // Only the exact key form, the prefix followed by a plain decimal number, counts as a record.
    // A leading zero, a letter or a longer word leaves the key alone.
    for (const char* other : {"Usedinfo_Level_04", "Usedinfo_Level_x", "Usedinfo_Levels"}) Raw().SetString(other, live);
    Log::ClearEntries();
    StartUpAt({2024, 5, 10, 12, 0, 0});

    for (const char* gone : {"Usedinfo_Level_4", "Usedinfo_Level_12", "Usedinfo_Jigsaw_8"}) {
        EXPECT_FALSE(UserData::HasKey(gone)) << gone;
        EXPECT_EQ(Log::Count(LogLevel::Warning, std::string(gone) + " is not named in"), 1) << gone;
    }
    for (const char* kept : {"Usedinfo_Level_3", "Usedinfo_Level_Summary", "Usedinfo_Level_04", "Usedinfo_Level_x", "Usedinfo_Levels"})
        EXPECT_TRUE(UserData::HasKey(kept)) << kept;
    EXPECT_EQ(userData->usedinfo_LevelSummary, std::vector<int>{3});
}

// A record that the summary does not name is no reservation: reserving its level writes it anew, so the
// level is kept out of the picks for its own 30 days, not for what was left of an old record's.
TEST_F(UserDataReservationsTest, ReservingOverARecordThatNoSummaryNamesWritesItAnew) {
    Raw().SetString("Usedinfo_Level_Summary", "5");
    Raw().SetString("Usedinfo_Level_5", "2024-05-01 10:00:00,2024-06-01 00:00:00");
    Raw().SetString("Usedinfo_Level_9", "2024-04-12 10:00:00,2024-05-13 00:00:00");
    // Only the lists are loaded, because CreateUsedInfos would remove the record of level 9 before
    // it could be reserved. The load itself is needed: saving writes the summary from memory, and
    // 5 would be lost if it had not been read first.
    userData->LoadUserData();
    clock().SetLocalNow({2024, 5, 10, 15, 0, 0});
    userData->SaveUsedInfo_Level(9, 30);
    // The old record would have ended on May 13, less than three days away; the new one runs from
    // today to June 10.
    EXPECT_EQ(Stored("Usedinfo_Level_9"), (std::vector<std::string>{"2024-05-10 15:00:00", "2024-06-10 00:00:00"}));
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Level_Summary"), (std::vector<int>{5, 9}));
}

}  // namespace
