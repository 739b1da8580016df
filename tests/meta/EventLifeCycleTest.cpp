// The events from one launch to the next: what the first start makes, what a later start keeps and what
// it renews, how stored records that do not read are made anew, and how the running timer renews the
// events at their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "meta/EventManager.h"
#include "meta/EventTime.h"
#include "meta/RandomManager.h"
#include "tests/meta/MetaFixture.h"

namespace {

using engine::DateTime;
using engine::Log;
using engine::LogLevel;

// These helpers read the stored data instead of the live managers, because RestartAt destroys the
// managers while the stored data stays. The two counters go up by one for each set of events made,
// so a test can tell events made anew from events restored.
class EventLifeCycleTest : public MetaTest {
protected:
    int GeneralCount() const { return UserData::LoadData("EventInfo_Count_General", 0); }
    int SpecialCount() const { return UserData::LoadData("EventInfo_Count_Special", 0); }
    // The start time is the first entry of the stored goals. A list that is missing throws in at()
    // instead of being read past its end.
    std::string GoalsStart() const { return Stored("EventInfo_Goals").at(0); }
};

TEST_F(EventLifeCycleTest, TheFirstStartMakesTheMonthTheDaysEventsAndAJigsawOfTheFirstPictures) {
    StartRun();  // 2024-05-10 12:00:00
    EXPECT_EQ(Stored("EventInfo_Daily_Summary"), std::vector<std::string>{"202405"});
    // Day 1 is at index 0, so the tenth of May is month[9] in the checks below.
    const std::vector<int> month = UserData::LoadListInt("EventInfo_Daily_202405_Level");
    ASSERT_EQ(month.size(), 31u);
    EXPECT_EQ(UserData::LoadListInt("EventInfo_Daily_202405_Clear"), std::vector<int>(31, 0));
    EXPECT_EQ(std::set<int>(month.begin(), month.end()).size(), 31u);

    EXPECT_EQ(GeneralCount(), 1);
    const std::vector<std::string> goals = Stored("EventInfo_Goals");
    // The list is the start, the end, four goals of three entries each (type, count, target) and
    // the number of goals met: 2 + 4 * 3 + 1 = 15. The types are therefore at 2, 5, 8 and 11; the
    // first two must differ, the last two are fixed.
    ASSERT_EQ(goals.size(), 15u);
    EXPECT_EQ(goals[0], "2024-05-10 12:00:00");
    EXPECT_EQ(goals[1], "2024-05-11 00:00:00");
    EXPECT_NE(goals[2], goals[5]);
    EXPECT_EQ(goals[8], "5");
    EXPECT_EQ(goals[11], "6");
    // The daily challenge is today's calendar level.
    EXPECT_EQ(Stored("EventInfo_Daily"), (std::vector<std::string>{"2024-05-10 12:00:00", "2024-05-11 00:00:00",
                                                                   std::to_string(month[9]), "0"}));
    EXPECT_EQ(events->eventInfo_Daily.day, 10);

    EXPECT_EQ(events->currentEvent, SpecialEventType::JIGSAW_PUZZLE);
    EXPECT_EQ(SpecialCount(), 1);
    EXPECT_EQ(UserData::LoadData("EventInfo_Type", 0), 1);
    const std::vector<std::string> jigsaw = Stored("EventInfo_Jigsaw");
    // The head of the list is start, end, theme and the three picture numbers. The catalogue gives
    // "hobby" the numbers 1 to 8, so all three belong to the theme. The end is the midnight eight
    // days on: 10 + 8 = 18.
    EXPECT_EQ(std::vector<std::string>(jigsaw.begin(), jigsaw.begin() + 6),
              (std::vector<std::string>{"2024-05-10 12:00:00", "2024-05-18 00:00:00", "hobby", "2", "3", "4"}));
    std::set<int> levels;
    std::size_t pieces = 0;
    // The three pictures have 16, 25 and 64 pieces, 105 together. Every level goes into the set as
    // well, so a set smaller than the piece count would show a level used twice.
    for (int slot = 0; slot < 3; ++slot) {
        const std::vector<int> list = UserData::LoadListInt("EventInfo_Jigsaw_" + std::to_string(slot) + "_Level");
        pieces += list.size();
        levels.insert(list.begin(), list.end());
    }
    EXPECT_EQ(pieces, 105u);
    EXPECT_EQ(levels.size(), 105u) << "no level behind two pieces";
    // The fixture makes each level divisible by 10 a pixel level, and exactly ten of those must be
    // among the 105.
    EXPECT_EQ(std::count_if(levels.begin(), levels.end(), [this](int l) { return picker->IsPixelLevel(l); }), 10);
    // The pictures and the theme are kept from the picks for a month.
    EXPECT_TRUE(UserData::HasKey("Usedinfo_Jigsaw_2") && UserData::HasKey("Usedinfo_Theme_0"));
}

// The months are the expected summary after the second start, newest first. In the "midnight" case
// one second lies between the starts, yet they are on two days.
struct RestartCase {
    const char* name;
    DateTime first, later;
    std::vector<std::string> months;
};

TEST_F(EventLifeCycleTest, AStartOnANewDayMakesItsEventsOnceAndKeepsTheSpecialEvent) {
    const RestartCase cases[] = {
        {"leap day", {2024, 2, 28, 12, 0, 0}, {2024, 2, 29, 12, 0, 0}, {"202402"}},
        {"midnight", {2024, 5, 10, 23, 59, 59}, {2024, 5, 11, 0, 0, 0}, {"202405"}},
        {"month end", {2024, 5, 31, 22, 0, 0}, {2024, 6, 1, 0, 10, 0}, {"202406", "202405"}},
        {"year end", {2024, 12, 31, 23, 30, 0}, {2025, 1, 1, 8, 0, 0}, {"202501", "202412"}},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored data outlives RestartAt, so without this reset a case would begin with the
        // months, counters and special event of the one before it.
        UserData::DeleteData("EventInfo_Daily_Summary");
        UserData::SaveData("EventInfo_Count_General", 0);
        UserData::SaveData("EventInfo_Count_Special", 0);
        UserData::SaveData("EventInfo_Type", 0);
        RestartAt(c.first);
        const int general = GeneralCount();
        const std::string special = Stored("EventInfo_Jigsaw").at(0);
        RestartAt(c.later);
        EXPECT_EQ(GeneralCount(), general + 1);
        EXPECT_EQ(GoalsStart(), DateTime(c.later).ToString());
        EXPECT_EQ(events->eventInfo_Daily.day, c.later.day);
        EXPECT_EQ(events->eventInfo_Daily.level, events->GetCalendar(c.later.year, c.later.month)->GetLevelNumber(c.later.day));
        EXPECT_EQ(Stored("EventInfo_Daily_Summary"), c.months);
        // An unchanged start time shows that it is the same jigsaw: every second start falls
        // within the eight days it runs.
        EXPECT_EQ(Stored("EventInfo_Jigsaw").at(0), special) << "the jigsaw runs on to its own end";
        // A third start the same day restores what the second made.
        RestartAt(c.later.AddSeconds(3600));
        EXPECT_EQ(GeneralCount(), general + 1);
        EXPECT_EQ(GoalsStart(), DateTime(c.later).ToString());
    }
}

// The second start is on the same day, so nothing has expired and every record is read back
// instead of being made anew. The saves are then called outright, so the comparison covers reading
// and writing together. The Usedinfo entries have no save call here; for them the test shows that
// the restart left them as they were.
TEST_F(EventLifeCycleTest, RestoringRewritesEveryStoredEntryUnchanged) {
    StartRun();
    const char* keys[] = {"EventInfo_Goals", "EventInfo_Daily", "EventInfo_Secret", "EventInfo_Jigsaw", "EventInfo_Jigsaw_1_Level",
                          "EventInfo_Jigsaw_2_Clear", "EventInfo_Daily_202405_Level", "EventInfo_Daily_202405_Clear",
                          "Usedinfo_Jigsaw_3", "Usedinfo_Theme_0"};
    std::vector<std::vector<std::string>> before;
    for (const char* key : keys) before.push_back(Stored(key));
    RestartAt({2024, 5, 10, 18, 0, 0});
    events->SaveEventInfo_Goals();
    events->SaveEventInfo_Daily();
    events->SaveEventInfo_Secret();
    events->SaveEventInfo_Jigsaw(2);
    events->SaveEventInfo_Calendar(*events->GetCalendar(2024, 5));
    for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(Stored(keys[i]), before[i]) << keys[i];
}

struct DamagedCase {
    const char* key;
    const char* text;
    int type;          // EventInfo_Type stored with it
    const char* warning;
};

TEST_F(EventLifeCycleTest, AStoredEventThatDoesNotReadIsMadeAnewWithAWarning) {
    // The records fail in different ways: too few entries, or a full-length list with a word where
    // a number belongs, such as the "x" as the fourth goal's target. The adventure's own text is
    // whole; it is its path of 12 levels instead of 50 that makes it unreadable.
    const DamagedCase cases[] = {
        {"EventInfo_Goals", "2024-05-10 08:00:00,2024-05-11 00:00:00,2,0", 1, "daily goals do not read"},
        {"EventInfo_Goals", "2024-05-10 08:00:00,2024-05-11 00:00:00,2,0,2,0,0,1,5,0,12,6,0,x,0", 1, "daily goals do not read"},
        {"EventInfo_Daily", "2024-05-10 08:00:00,2024-05-11 00:00:00", 1, "daily challenge does not read"},
        {"EventInfo_Secret", "2024-05-10 08:00:00,2024-05-11 00:00:00,abc,0,0", 1, "secret level does not read"},
        {"EventInfo_Jigsaw", "2024-05-10 08:00:00,2024-05-18 00:00:00,hobby,2,3", 1, "jigsaw event does not read"},
        {"EventInfo_Adventure", "2024-05-10 08:00:00,2024-05-13 00:00:00,0", 2, "adventure does not read"},
    };
    StartRun();
    const std::string good = UserData::LoadData("EventInfo_Goals", "");
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.text);
        // Readable goals go in before the damaged text, so that only the case's own record fails.
        // In the other order this line would undo the damage of the two goals cases.
        UserData::SaveData("EventInfo_Goals", good);
        UserData::SaveData(c.key, c.text);
        // The type tells the start which special event to read back: 1 is the jigsaw, 2 the
        // adventure.
        UserData::SaveData("EventInfo_Type", c.type);
        if (c.type == 2) UserData::SaveList("EventInfo_Adventure_Level", std::vector<int>(12, 5));  // a path too short
        // Two cases expect the same warning, so entries left from an earlier case would spoil the
        // count of one.
        Log::ClearEntries();
        // Still the same day, so the events are remade because of the damage and not because they
        // ran out.
        RestartAt({2024, 5, 10, 13, 0, 0});
        EXPECT_EQ(Log::Count(LogLevel::Warning, c.warning), 1);
        EXPECT_NE(UserData::LoadData(c.key, ""), c.text);
        EXPECT_TRUE(events->onSpecialEvent);
        EXPECT_FALSE(events->eventInfo_Goals.goals.empty());
        EXPECT_GT(events->eventInfo_Daily.level, 0);
        EXPECT_GT(events->eventInfo_Secret.level, 0);
    }
}

TEST_F(EventLifeCycleTest, AStoredJigsawOfAThemeThisBuildDoesNotKnowRunsOnUnreserved) {
    StartRun();
    std::vector<std::string> jigsaw = Stored("EventInfo_Jigsaw");
    jigsaw[2] = "dinosaurs";
    UserData::SaveList("EventInfo_Jigsaw", jigsaw);
    // The first start reserved "hobby". With that reservation gone, any theme found in the summary
    // after the restart would have been reserved by the restart itself.
    UserData::DeleteData("Usedinfo_Theme_Summary");
    UserData::DeleteData("Usedinfo_Theme_0");
    // The next day lies within the jigsaw's eight days, so the jigsaw is restored while the day's
    // events are renewed.
    RestartAt({2024, 5, 11, 9, 0, 0});
    EXPECT_EQ(events->currentEvent, SpecialEventType::JIGSAW_PUZZLE);
    EXPECT_EQ(picker->currentJigsawTheme_Localized, "dinosaurs");
    EXPECT_TRUE(user->usedinfo_ThemeSummary.empty()) << "no theme reserved in its place";
}

TEST_F(EventLifeCycleTest, TheRunningTimerRenewsTheDayAtMidnightAndTheSpecialEventAtItsEnd) {
    StartRun();
    const std::string firstJigsaw = events->eventInfo_Jigsaw.startTime;
    SetNow({2024, 5, 10, 23, 59, 59});
    timer->EventTimeCount();
    EXPECT_EQ(GeneralCount(), 1);
    EXPECT_EQ(timer->dailyRemain.seconds, 1);
    SetNow({2024, 5, 11, 0, 0, 0});  // a tick at the end itself counts as expired
    timer->EventTimeCount();
    EXPECT_EQ(GeneralCount(), 2);
    EXPECT_EQ(timer->dailyLimit, "2024-05-12 00:00:00");
    EXPECT_EQ(events->eventInfo_Jigsaw.startTime, firstJigsaw);
    // The clock has not moved, but the limit is now the next midnight, so a second tick at the
    // same instant makes nothing.
    timer->EventTimeCount();
    EXPECT_EQ(GeneralCount(), 2) << "renewed once";

    // The jigsaw's end: a new special event follows at once, a jigsaw while a theme and levels last, else an
    // adventure; the timer goes on to the new end.
    bool sawAdventure = false;
    for (int expiry = 0; expiry < 5 && !sawAdventure; ++expiry) {
        SCOPED_TRACE(expiry);
        // Asked before the tick, because making a new set reserves a theme and levels and could
        // change the answer.
        const bool jigsawPossible = picker->CanCreateJigsawSet();
        const std::string end = timer->eventLimit;
        const std::string lastTheme = picker->currentJigsawTheme;
        DateTime at;
        // Without a readable end the clock would be set to a meaningless time, so the test stops
        // here.
        ASSERT_TRUE(ParseDate(end, "yyyy-MM-dd HH:mm:ss", at));
        SetNow(at);
        timer->EventTimeCount();
        // The first start made one special event and each expiry adds one, so the first pass, with
        // expiry 0, expects 2.
        EXPECT_EQ(SpecialCount(), 2 + expiry);
        EXPECT_EQ(events->currentEvent, jigsawPossible ? SpecialEventType::JIGSAW_PUZZLE : SpecialEventType::ADVENTURE);
        if (events->currentEvent == SpecialEventType::JIGSAW_PUZZLE) {
            EXPECT_EQ(events->eventInfo_Jigsaw.startTime, at.ToString());
            EXPECT_NE(picker->currentJigsawTheme, lastTheme) << "the last theme is kept out for a month";
            // A jigsaw begun at 2024-05-18 00:00:00 ends at 2024-05-26 00:00:00. An adventure,
            // checked below, ends at the midnight four days on.
            EXPECT_EQ(timer->eventLimit, FormatDate(at.AddDays(8), "yyyy-MM-dd 00:00:00"));
        } else {
            sawAdventure = true;
            EXPECT_EQ(timer->eventLimit, FormatDate(at.AddDays(4), "yyyy-MM-dd 00:00:00"));
        }
    }
    EXPECT_TRUE(sawAdventure) << "four themes, each kept out for a month, last four jigsaws";
}

TEST_F(EventLifeCycleTest, WithoutASpecialEventTheTimerLeavesTheDayToTheNextStart) {
    // A jigsaw needs 105 different levels and an adventure a path of 50. The count must be lowered
    // before StartRun, since the events are made during the start-up.
    game->levelCount = 40;  // too few levels for any special event
    StartRun();
    EXPECT_FALSE(events->onSpecialEvent);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Can Not Create Special Event"));
    SetNow({2024, 5, 11, 0, 30, 0});
    timer->EventTimeCount();
    // The clock is past the day's end, yet the count and the day stay: with no special event
    // running, a tick does not renew the daily events either.
    EXPECT_EQ(GeneralCount(), 1);
    EXPECT_EQ(events->eventInfo_Daily.day, 10);
}

}  // namespace
