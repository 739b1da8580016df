/*
 * Drives the gate that decides which level a play request really starts, the write-back of a
 * played level into the calendar and daily records, and the choice of a tutorial at level start.
 * The fixture brings the shared singletons to a known state. A test then writes the cleared count,
 * the mode or the seen flags to the user data, calls the manager and reads the result off the
 * game's fields and the last window report. Those singletons and the user data outlive a table
 * row, so each loop resets what the row before it may have left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/UserData.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "meta/EventManager.h"
#include "tests/support/TestEngine.h"
#include "engine/core/Templates.h"
#include "foundation/Format.h"
#include "ui/MainButtonManager.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"
#include "ui/UIManager.h"

namespace {

// The month in this key has to match the day the fixture selects, 2024-05-03. With another month
// selected, the write-back tests would look at a list nobody writes.
constexpr const char* kMonthLevels = "EventInfo_Daily_202405_Level";

class TutorialManagerTest : public EngineTest {
protected:
    // Everything the gate reads is set here, so a test only overrides what it is about. The popup
    // template has to be registered before a test can bring up the rating popup.
    TutorialManagerTest() {
        tutorial = TutorialManager::Instance();
        game = GameManager::Instance();
        // Above every level the tables ask for, so the cap at the last level shows only in the
        // test that lowers this count.
        game->levelCount = 320;
        ui = UIManager::Instance();
        // The rating popup's template, as the scene registers it under the popup register's path.
        PopupList* popups = PopupList::Instance();
        // The same name goes into the template path below; the two have to agree for the popup to
        // be found.
        popups->middle_RateUs = "RateUs";
        popups->popupOpener_Main = engine::GameObject::Create("PopupOpener_Main")->AddComponent<PopupOpener>();
        engine::Templates::Register(Format(popups->middle_Main_Format, "RateUs"), [](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create("Middle.RateUs", parent, true);
            root->AddComponent<Popup>();
            return root;
        });
        // Day 3 sits at index 2 of the month's lists, which is why the tests read and write that
        // index.
        EventManager::Instance()->SelectCalendar(2024, 5, 3);
        // Marked as rated, so no play count brings up the popup in tests about something else. The
        // rating test turns this off itself.
        UserData::SaveData("RATE_US", true);
    }

    // May 2024 in the calendar with day 3 (index 2) holding level 77, cleared or not; its lists hold
    // `days` days.
    static void StoreMonth(bool dayCleared, int days = 31) {
        // The month is declared with 31 days whatever the length of its lists. With `days` = 2 the
        // selected index 2 lies outside both lists, and the guard below keeps this helper from
        // writing there.
        std::vector<int> clears(static_cast<size_t>(days), 0);
        if (days > 2) clears[2] = dayCleared ? 1 : 0;
        EventManager::Instance()->calendarLevels = {CalendarLevels(2024, 5, 31, std::vector<int>(static_cast<size_t>(days), 77), clears)};
    }

    // The level the gate started (the level start asks for its "game_ready" window), -1 when none started.
    int StartedLevel(int requested) {
        // Both signs of a start are wiped first, otherwise a start from the previous call would
        // count for this one.
        ui->currentWindowReport.clear();
        game->inGame = false;
        tutorial->CheckTutorialAndPlayGame(requested);
        // Both signs are needed: a request stopped by the rating popup reports "rate" instead of
        // "game_ready" and must yield -1.
        const bool started = game->inGame && ui->currentWindowReport == "game_ready";
        // Only the start is this test's: the level itself is never played.
        game->StopAllCoroutines();
        game->inGame = false;
        return started ? game->level : -1;
    }
    // Reads the report the last gate call left behind, so it is meaningful only after
    // StartedLevel.
    bool RatingAsked() const { return ui->currentWindowReport == "rate"; }

    // The level-start tutorial asked for, as the tables write it: "item b" (a booster's, with its own window),
    // "base k" or "overlay k" (a bubble kind's, in the window "tutorial"), else "".
    std::string TutorialAsked() const {
        // The booster windows carry a suffix, as in "tutorial_bomb", while a bubble kind uses the
        // bare "tutorial". The prefix with its underscore therefore tells the two apart, and the
        // kind itself is read from the button manager's two indices.
        const std::string& window = ui->currentWindowReport;
        if (window.starts_with("tutorial_")) return "item " + std::to_string(game->itemTutorialNum);
        if (window != "tutorial") return "";
        const MainButtonManager* buttons = MainButtonManager::Instance();
        return (buttons->subIndex2 == 0 ? "base " : "overlay ") + std::to_string(buttons->subIndex);
    }

    TutorialManager* tutorial = nullptr;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
};

// NotStored leaves the calendar without any month; the other two store May 2024 with the selected
// day's clear flag at 0 or 1.
enum class Day { NotStored, Open, Cleared };

struct GateCase {
    GameType type;
    int clearLevel;
    Day day;
    int expected;  // for a request of level 42
};

// Below 190 cleared levels the request is replaced by the cleared count plus one: 189 gives 190,
// while at 190 the requested 42 stands. Calendar and daily requests are replaced only if the
// selected day is stored and not yet won.
TEST_F(TutorialManagerTest, TheGatePlaysTheNextUnclearedLevelUntil190AreCleared) {
    const GateCase cases[] = {
        {GameType::Normal, 0, Day::NotStored, 1},
        {GameType::Secret, 189, Day::NotStored, 190},
        {GameType::Jigsaw, 189, Day::NotStored, 190},
        {GameType::Adventure, 189, Day::NotStored, 190},
        {GameType::Collections, 120, Day::NotStored, 121},
        {GameType::Secret, 190, Day::NotStored, 42},
        {GameType::Normal, 250, Day::NotStored, 42},
        {GameType::Calendar, 100, Day::Open, 101},
        {GameType::Daily, 100, Day::Open, 101},
        // A day already won replays its own level, tutorial phase or not.
        {GameType::Calendar, 100, Day::Cleared, 42},
        {GameType::Daily, 100, Day::Cleared, 42},
        // A month that cannot be found leaves the level as asked.
        {GameType::Calendar, 100, Day::NotStored, 42},
        {GameType::Calendar, 190, Day::Open, 42},
    };
    for (const GateCase& c : cases) {
        // Without this a NotStored row would still find the month stored by an earlier row.
        EventManager::Instance()->calendarLevels.clear();
        if (c.day != Day::NotStored) StoreMonth(c.day == Day::Cleared);
        UserData::SaveData("CLEAR_LEVEL", c.clearLevel);
        GameMode::Instance()->ChangeMode(c.type);
        EXPECT_EQ(StartedLevel(42), c.expected) << "type " << static_cast<int>(c.type) << ", cleared " << c.clearLevel;
    }
}

// With 150 levels, all cleared, the phase still counts as unfinished because 150 is below 190. The
// next level would be 151 and is held at 150; with 149 cleared it is 150 without the cap.
TEST_F(TutorialManagerTest, TheSubstitutedLevelIsNeverPastTheLastLevel) {
    game->levelCount = 150;
    UserData::SaveData("CLEAR_LEVEL", 150);
    EXPECT_FALSE(tutorial->TutorialCleared());
    EXPECT_EQ(tutorial->GetNextTutorialLevel(), 150);
    EXPECT_EQ(StartedLevel(7), 150);

    UserData::SaveData("CLEAR_LEVEL", 149);
    EXPECT_EQ(StartedLevel(7), 150);
}

TEST_F(TutorialManagerTest, AShortCalendarMonthCountsAsMissing) {
    // The month's lists end before the selected day: the day can be neither read nor written.
    StoreMonth(false, 2);
    // Ten cleared levels would turn the request into 11 if the day were found, so getting 42 back
    // shows it was treated as missing.
    UserData::SaveData("CLEAR_LEVEL", 10);
    GameMode::Instance()->ChangeMode(GameType::Calendar);
    EXPECT_EQ(StartedLevel(42), 42);
    tutorial->OverrideCalendarLevel(11);
    EXPECT_EQ(EventManager::Instance()->calendarLevels[0].levelList, (std::vector<int>{77, 77}));
    EXPECT_FALSE(UserData::HasKey(kMonthLevels));
}

struct WriteBackCase {
    bool dayCleared;
    int expectedDayLevel;
};

// An open day gives up its level 77 for the played 11, while a won day keeps 77. Index 3 is
// checked as well, to show that the neighbouring day is left alone.
TEST_F(TutorialManagerTest, TheCalendarDayTakesThePlayedLevelUnlessAlreadyWon) {
    const WriteBackCase cases[] = {{false, 11}, {true, 77}};
    for (const WriteBackCase& c : cases) {
        StoreMonth(c.dayCleared);
        // Removes the list the previous row stored. For the won day an empty list then proves that
        // nothing was saved.
        UserData::DeleteData(kMonthLevels);
        tutorial->OverrideCalendarLevel(11);
        const std::vector<int>& levels = EventManager::Instance()->calendarLevels[0].levelList;
        EXPECT_EQ(levels[2], c.expectedDayLevel);
        EXPECT_EQ(levels[3], 77);
        // The calendar's own copy is what the stored list then holds.
        EXPECT_EQ(UserData::LoadListInt(kMonthLevels), c.dayCleared ? std::vector<int>{} : levels);
    }
}

// The stored record holds start, end, level and cleared flag in that order, so index 2 is the
// level. The first call comes before any daily event exists and has to leave the record as it is.
TEST_F(TutorialManagerTest, TheDailyChallengeTakesThePlayedLevelUntilItIsWon) {
    EventManager& events = *EventManager::Instance();
    UserData::SaveList("EventInfo_Daily", std::vector<std::string>{"2024-05-03 10:00:00", "2024-05-04 00:00:00", "77", "0"});
    tutorial->OverrideDailyLevel(11);
    EXPECT_EQ(UserData::LoadListString("EventInfo_Daily")[2], "77") << "no daily challenge is running";

    events.eventItem_Daily = std::make_unique<EventItem_Daily>();
    // An assertion rather than an expectation, because the checks below mean nothing unless the
    // event was loaded.
    ASSERT_TRUE(events.eventItem_Daily->LoadEvent(UserData::LoadListString("EventInfo_Daily")));
    tutorial->OverrideDailyLevel(11);
    EXPECT_EQ(events.eventInfo_Daily.level, 11);
    EXPECT_EQ(UserData::LoadListString("EventInfo_Daily"),
              (std::vector<std::string>{"2024-05-03 10:00:00", "2024-05-04 00:00:00", "11", "0"}));
    // Set only in memory, while the stored flag still reads "0". The refusal of level 12 thus
    // follows the running event, not the stored record.
    events.eventInfo_Daily.cleared = true;
    tutorial->OverrideDailyLevel(12);
    EXPECT_EQ(events.eventInfo_Daily.level, 11) << "a won challenge keeps its level";
}

struct RatingCase {
    int playCount;
    bool rated;
    bool popup;
    int playCountAfter;
};

// The popup comes at play counts 10, 20, 30 and 40 and moves the count on by one, so the next tap
// sees 11 and passes. Without that step the same count would stop every further tap.
TEST_F(TutorialManagerTest, TheRatingPopupStopsTheTenthToFortiethPlayUntilRated) {
    const RatingCase cases[] = {
        {9, false, false, 9},  {10, false, true, 11}, {11, false, false, 11}, {20, false, true, 21},
        {30, false, true, 31}, {40, false, true, 41}, {50, false, false, 50}, {10, true, false, 10},
    };
    // Past the 190 tutorial levels, so a start that gets through is the requested 42.
    UserData::SaveData("CLEAR_LEVEL", 250);
    for (const RatingCase& c : cases) {
        UserData::SaveData("RATE_US", c.rated);
        game->playCount = c.playCount;
        const int level = StartedLevel(42);
        EXPECT_EQ(RatingAsked(), c.popup) << "play count " << c.playCount;
        EXPECT_EQ(level, c.popup ? -1 : 42) << "play count " << c.playCount;
        EXPECT_EQ(game->playCount, c.playCountAfter);
    }
    // The tap after the popup plays.
    game->playCount = 10;
    UserData::SaveData("RATE_US", false);
    EXPECT_EQ(StartedLevel(42), -1);
    EXPECT_EQ(StartedLevel(42), 42);
}

// `seen` lists the keys stored as true before the start. `window` is filled in for boosters and
// for plain starts; for bubble kinds it stays null, since TutorialAsked already requires the
// window "tutorial".
struct LevelStartCase {
    const char* name;
    std::array<bool, 5> itemUseAble;
    std::vector<const char*> seen;
    std::vector<int> bases;
    std::vector<int> overlays;
    const char* popup;  // nullptr: no tutorial, the level is played
    const char* window;
};

// Boosters go first by their index, then base kinds, then overlays, each in the order of the
// level's list: bases {3, 1} ask for 3, not for the lower 1. Overlays 17 and 22 are passed over in
// favour of 4, and 9 is taught under number 5, so one seen flag covers both 5 and 15.
TEST_F(TutorialManagerTest, TheLevelStartOffersTheFirstUnseenBoosterElseTheFirstNewKind) {
    const LevelStartCase cases[] = {
        {"bomb and laser, none seen", {true, false, false, true, false}, {}, {0}, {0}, "item 0", "tutorial_bomb"},
        {"bomb seen", {true, false, false, true, false}, {"TUTORIAL_BOMB"}, {0}, {}, "item 3", "tutorial_laser"},
        {"rainbow", {false, true, true, false, false}, {}, {}, {}, "item 1", "tutorial_rainbow"},
        {"boosters seen: base kind first", {true, false, false, false, false}, {"TUTORIAL_BOMB"}, {3, 1}, {2}, "base 3", nullptr},
        {"base seen", {}, {"TUTORIAL_0_3"}, {3, 1}, {2}, "base 1", nullptr},
        {"bases seen: overlay", {}, {"TUTORIAL_0_3", "TUTORIAL_0_1"}, {3, 1}, {2}, "overlay 2", nullptr},
        {"combined overlays teach nothing", {}, {}, {}, {17, 22, 4}, "overlay 4", nullptr},
        {"counters share one tutorial", {}, {}, {}, {9}, "overlay 5", nullptr},
        {"counters seen", {}, {"TUTORIAL_1_5"}, {}, {5, 15}, nullptr, "in_game"},
        {"nothing new", {}, {"TUTORIAL_0_0"}, {0}, {}, nullptr, "in_game"},
    };
    for (const LevelStartCase& c : cases) {
        // Opening a tutorial stores its flag, so each row has to begin with all of them cleared.
        for (const char* key : {"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING", "TUTORIAL_LASER"})
            UserData::SaveData(key, false);
        for (int kind = 0; kind <= kLastOverlayKind; ++kind) {
            UserData::SaveData("TUTORIAL_0_" + std::to_string(kind), false);
            UserData::SaveData("TUTORIAL_1_" + std::to_string(kind), false);
        }
        for (const char* key : c.seen) UserData::SaveData(key, true);
        game->level = 10;
        game->itemUseAble = c.itemUseAble;
        game->usedSpecialNum_0 = c.bases;
        game->usedSpecialNum_1 = c.overlays;
        // Emptied so that a full gauge at the end can only come from this row's tutorial.
        game->itemGaugeValue = {};
        ui->currentWindowReport.clear();

        game->TutorialOpen();

        SCOPED_TRACE(c.name);
        EXPECT_EQ(TutorialAsked(), c.popup ? c.popup : "");
        const std::string popup = c.popup ? c.popup : "";
        const bool booster = popup.starts_with("item");
        if (booster) {
            // Takes the last character as the number, so "item 3" gives 3. This works for
            // single-digit items only.
            const int item = popup.back() - '0';
            EXPECT_EQ(game->itemTutorialNum, item);
            EXPECT_EQ(ui->currentWindowReport, c.window);
            Step(FramesFor(2));  // the gauge fills frame by frame
            EXPECT_FLOAT_EQ(game->itemGaugeValue[static_cast<size_t>(item)], 1);
            // Stored the moment it opens: the next level does not offer it again.
            const char* keys[] = {"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING", "TUTORIAL_LASER"};
            EXPECT_TRUE(UserData::LoadData(keys[item], false));
        } else {
            // -1 means that no booster is being taught.
            EXPECT_EQ(game->itemTutorialNum, -1);
            if (c.window) {
                EXPECT_EQ(ui->currentWindowReport, c.window);
            }
        }
    }
}

}  // namespace
