// A won level is booked into the events it was started for: the calendar day selected when it started,
// that day's daily challenge, goals and secret level, and the special event that ran, however long the
// level took; what has ended since takes none of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "meta/EventManager.h"
#include "meta/EventTime.h"
#include "meta/TrophyManager.h"
#include "meta/TrophySetter.h"
#include "tests/meta/MetaFixture.h"

namespace {

using engine::DateTime;
using engine::Log;
using engine::LogLevel;

// Works on what the fixture records in `started`: a test starts a level through a button or the
// gate, may move the clock, and then wins the last level recorded.
class EventBookingTest : public MetaTest {
protected:
    EventBookingTest() { UserData::SaveData("CLEAR_LEVEL", 250); }  // past the tutorial levels: levels play as asked

    // The level the last button started, won.
    void WinStarted() {
        // A failed assertion leaves only this helper; the calling test goes on with its own
        // checks.
        ASSERT_FALSE(started.empty()) << "no level started";
        WinLevel(started.back());
    }
    // Gives -1 for a goal the day did not draw, which keeps it apart from a drawn goal that has
    // counted 0.
    int GoalCount(GoalEventType type) const {
        const Event_Goal* goal = events->eventInfo_Goals.Find(type);
        return goal ? goal->clearCount : -1;
    }
    // The day's goal of that kind, when the day drew it, has counted `count`.
    void ExpectDrawnGoal(GoalEventType type, int count) const {
        // Which goals a day draws can differ, so a goal that was not drawn is passed over instead
        // of failing the test.
        if (events->eventInfo_Goals.Find(type)) {
            EXPECT_EQ(GoalCount(type), count) << NameOf(type);
        }
    }
    // `month` is written as year and month, as in "202405". The list starts at day 1, so day 31 is
    // at index 30.
    std::vector<int> MonthClears(const char* month) const { return UserData::LoadListInt(std::string("EventInfo_Daily_") + month + "_Clear"); }
};

// The app stays open from 31 May 23:50 to 1 June 00:10. The daily button must still start the
// level of 31 May, and the win must mark index 30 of May rather than anything in June.
TEST_F(EventBookingTest, AfterMidnightWithTheAppOpenTheDailyButtonPlaysAndBooksItsOwnDay) {
    game->levelCount = 40;  // no special event, so the timer leaves the day's records as they are
    SetNow({2024, 5, 31, 23, 50, 0});
    StartRun();
    // Read before midnight, so the comparison does not depend on what the timer does afterwards.
    const int mayLast = events->GetCalendar(2024, 5)->GetLevelNumber(31);
    SetNow({2024, 6, 1, 0, 10, 0});
    timer->EventTimeCount();
    events->OnClick_Play_Daily();
    EXPECT_EQ(started, std::vector<int>{mayLast});
    EXPECT_EQ(mode->currentType, GameType::Daily);
    WinStarted();
    EXPECT_EQ(MonthClears("202405").at(30), 1);
    EXPECT_TRUE(events->eventInfo_Daily.cleared);
    EXPECT_EQ(GoalCount(GoalEventType::CLEAR_LEVEL_12), 1);
    ExpectDrawnGoal(GoalEventType::CLEAR_DAILY_1, 1);
    EXPECT_EQ(Stored("EventInfo_Daily").at(3), "1");
    EXPECT_FALSE(UserData::HasKey("EventInfo_Daily_202406_Clear")) << "June is made at the next start";
}

// June 2024 is selected although only months up to May are stored. The win finds no list to mark
// and must not create one, but the day's level goal still goes up to 1.
TEST_F(EventBookingTest, AClearOfADayInAMonthNotStoredBooksNothingAndSaysSo) {
    StartRun();
    mode->ChangeMode(GameType::Calendar);
    events->SelectCalendar(2024, 6, 1);
    tutorials->RealPlay(123);
    // Emptied after the start, so the one warning counted below comes from the win.
    Log::ClearEntries();
    WinStarted();
    EXPECT_EQ(Log::Count(LogLevel::Warning, "202406 is not stored"), 1);
    EXPECT_FALSE(UserData::HasKey("EventInfo_Daily_202406_Clear"));
    EXPECT_EQ(GoalCount(GoalEventType::CLEAR_LEVEL_12), 1) << "the level itself still counts for the day";
}

// Each level starts at 23:55 and is won five seconds after midnight, when the day's events have
// already been renewed. The daily win belongs to the old day's calendar mark, and the secret win
// marks no day at all.
TEST_F(EventBookingTest, ALevelWonAfterTheDayEndedIsBookedOnItsDayAndNotOnTheNewDaysEvents) {
    StartRun();
    ASSERT_TRUE(events->onSpecialEvent);
    const std::string oldJigsaw = events->eventInfo_Jigsaw.startTime;

    struct Case {
        const char* name;
        int day;  // of May: played from 23:55, won after midnight
        std::function<void()> start;
    };
    const Case cases[] = {
        {"daily challenge", 11, [this] { events->OnClick_Play_Daily(); }},
        {"secret level", 12, [this] {
             // With 250 levels cleared the gate passes the secret level through unchanged, so the
             // level that starts is the event's own.
             mode->ChangeMode(GameType::Secret);
             tutorials->CheckTutorialAndPlayGame(events->eventInfo_Secret.level);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartAt({2024, 5, c.day, 23, 55, 0});
        const bool daily = std::string(c.name) == "daily challenge";
        c.start();
        SetNow({2024, 5, c.day + 1, 0, 0, 5});
        timer->EventTimeCount();  // midnight renews the day's events under the running level
        // Makes sure midnight really renewed the events; otherwise the checks below would look at
        // the old day's records.
        ASSERT_EQ(events->eventInfo_Daily.day, c.day + 1);
        WinStarted();
        EXPECT_EQ(GoalCount(GoalEventType::CLEAR_LEVEL_12), 0) << "the new day's goals are untouched";
        EXPECT_FALSE(events->eventInfo_Daily.cleared);
        EXPECT_FALSE(events->eventInfo_Secret.cleared);
        // For day 11 this is index 11, the new day 12, which must stay open. The next line reads
        // index 10, the day the level was started on, marked only for the daily challenge.
        EXPECT_EQ(MonthClears("202405").at(static_cast<std::size_t>(c.day)), 0);
        EXPECT_EQ(MonthClears("202405").at(static_cast<std::size_t>(c.day - 1)), daily ? 1 : 0);
        // Leaves the secret mode, so it is not carried into whatever is started next.
        mode->ChangeMode(GameType::Normal);
    }

    // A jigsaw piece started before its event ended is not uncovered in the event that replaced it.
    RestartAt({2024, 5, 17, 23, 50, 0});
    // On 17 May the event from the first start must still be running, or the piece below would not
    // belong to an event that ends.
    ASSERT_EQ(events->eventInfo_Jigsaw.startTime, oldJigsaw);
    events->PlayJigsawPiece(0, 0);
    SetNow({2024, 5, 18, 0, 0, 1});
    timer->EventTimeCount();
    // The start time identifies the event: a new one proves that the jigsaw was replaced while the
    // level was being played.
    ASSERT_NE(events->eventInfo_Jigsaw.startTime, oldJigsaw);
    WinStarted();
    EXPECT_EQ(events->eventInfo_Jigsaw.TotalClearCount(), 0);
    EXPECT_EQ(UserData::LoadListInt("EventInfo_Jigsaw_0_Clear").at(0), 0);
}

// Each win must move its event on by one, in memory and in the stored record, so that the same
// button then offers the following level: piece 0 first, then the one at index 1.
TEST_F(EventBookingTest, EventLevelsBookTheirPieceOrStepAndTheDaysGoals) {
    StartRun();
    ASSERT_EQ(events->currentEvent, SpecialEventType::JIGSAW_PUZZLE);
    events->OnClick_Play_Jigsaw();  // the first picture's first piece
    ASSERT_EQ(mode->currentType, GameType::Jigsaw);
    WinStarted();
    EXPECT_EQ(events->eventInfo_Jigsaw.jigsawPlate[0].clearCount, 1);
    EXPECT_EQ(UserData::LoadListInt("EventInfo_Jigsaw_0_Clear").at(0), 1);
    EXPECT_EQ(Stored("EventInfo_Jigsaw").at(6), "1");
    EXPECT_EQ(GoalCount(GoalEventType::CLEAR_LEVEL_12), 1);
    events->OnClick_Play_Jigsaw();
    EXPECT_EQ(started.back(), events->eventInfo_Jigsaw.jigsawPlate[0].levelList[1]) << "the next piece";

    events->OnClick_SetSpecialEvent(1);  // the developer's adventure
    ASSERT_EQ(events->currentEvent, SpecialEventType::ADVENTURE);
    // Step 1 plays index 0 of the adventure's list, and each win makes the next click start the
    // following index, up to three cleared.
    for (int step = 1; step <= 3; ++step) {
        events->OnClick_Play_Adventure();
        EXPECT_EQ(started.back(), events->eventInfo_Adventure.levelList[static_cast<std::size_t>(step - 1)]);
        WinStarted();
    }
    EXPECT_EQ(events->eventInfo_Adventure.clearedLevel, 3);
    EXPECT_EQ(Stored("EventInfo_Adventure").at(2), "3");
}

// The fixture's today is 10 May, index 9. Playing 3 May from the calendar marks only index 2,
// while playing today from the same button switches the mode to Daily and also completes the
// challenge and its goal.
TEST_F(EventBookingTest, TodaysCalendarLevelIsTheDailyChallengeAndAnotherDayIsNot) {
    StartRun();
    mode->ChangeMode(GameType::Calendar);  // the calendar tab's mode
    events->SelectCalendar(2024, 5, 3);
    events->OnClick_Play_Calendar();
    EXPECT_EQ(mode->currentType, GameType::Calendar);
    WinStarted();
    EXPECT_EQ(MonthClears("202405").at(2), 1);
    EXPECT_FALSE(events->eventInfo_Daily.cleared);
    ExpectDrawnGoal(GoalEventType::CLEAR_DAILY_1, 0);

    // The selection alone makes the difference; the button pressed is the same as before.
    events->SelectCalendarToday();
    events->OnClick_Play_Calendar();
    EXPECT_EQ(mode->currentType, GameType::Daily);
    EXPECT_EQ(started.back(), events->eventInfo_Daily.level);
    WinStarted();
    EXPECT_TRUE(events->eventInfo_Daily.cleared);
    ExpectDrawnGoal(GoalEventType::CLEAR_DAILY_1, 1);
    EXPECT_EQ(MonthClears("202405").at(9), 1);
    // Won, the daily button takes the player to the calendar instead of playing again.
    started.clear();
    events->OnClick_Play_Daily();
    EXPECT_TRUE(started.empty());
}

// April has 29 of 30 days cleared, a fill of about 0.967, and winning day 30 brings it to 1 and
// shows the trophy. March has levels but an empty clear list, so no win can be marked there and
// its fill stays at 0.
TEST_F(EventBookingTest, TrophiesFillByTheShareOfClearedDaysAndAMonthShowsItsTrophyOnce) {
    std::vector<int> april(30, 1);
    april[29] = 0;
    UserData::SaveList("EventInfo_Daily_Summary", std::vector<std::string>{"202404", "202403"});
    UserData::SaveList("EventInfo_Daily_202404_Level", std::vector<int>(30, 7));
    UserData::SaveList("EventInfo_Daily_202404_Clear", april);
    UserData::SaveList("EventInfo_Daily_202403_Level", std::vector<int>(31, 7));
    UserData::SaveList("EventInfo_Daily_202403_Clear", std::vector<int>{});  // damaged: an empty list
    int trophyShows = 0;
    events->hooks.calendarManagerShowReward = [&trophyShows] { ++trophyShows; };
    StartRun();

    // Two months are stored above and the start adds May, the running month; the newest comes
    // first.
    ASSERT_EQ(trophies->trophyList.size(), 3u);
    const char* names[] = {"202405", "202404", "202403"};
    const float fills[] = {0, 29.0f / 30, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const TrophySetter* trophy = trophies->trophyList[i].Get();
        EXPECT_EQ(trophy->trophyName, names[i]);
        EXPECT_FLOAT_EQ(trophy->clearPercent, fills[i]);
        EXPECT_EQ(trophy->gameObject()->name, names[i]);
    }
    mode->ChangeMode(GameType::Calendar);
    // The second round wins the same day again: the fill is already 1, so the counter must stay at
    // 1.
    for (int round = 0; round < 2; ++round) {
        events->SelectCalendar(2024, 4, 30);
        events->OnClick_Play_Calendar();
        WinStarted();
        EXPECT_FLOAT_EQ(trophies->trophyList[1]->clearPercent, 1.0f);
        EXPECT_EQ(trophyShows, 1) << "a replay of a complete month shows nothing";
    }
    events->SelectCalendar(2024, 3, 5);
    events->OnClick_Play_Calendar();
    WinStarted();
    EXPECT_EQ(trophyShows, 1);
    EXPECT_FLOAT_EQ(trophies->trophyList[2]->clearPercent, 0) << "a month whose list is short stays incomplete";
}

}  // namespace
