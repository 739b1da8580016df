// The daily-challenge calendar screen in the game scene: the month grid for months starting on each
// weekday, which day is selected when the screen comes up, taps on days, the arrows and swipes between the
// stored months, the board pictures of cleared days, and a month with no day up to today.
//
// The player's clock stands at Friday 10 May 2024, noon; May 2024 begins on a Wednesday.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "meta/CalendarManager.h"
#include "meta/DragSnapper.h"
#include "meta/EventManager.h"
#include "meta/GoalsSetter.h"
#include "meta/MonthCalendar.h"
#include "meta/PanelTrophySetter.h"
#include "meta/RewardManager.h"
#include "meta/SlotSetter.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/ClearPopupSetter.h"
#include "ui/CleanButton.h"
#include "ui/PopupList.h"

namespace {

using engine::GameObject;

// What a day cell shows to the player, worked out by StateOf from three enabled flags rather than
// read from the game. Closed is a day that can be seen but not tapped; Selected is an open day
// that also carries the selection mark.
enum class Cell { Hidden, Closed, Open, Selected };

// Handed to SetScreen before the launch, and also the source of the suite's test names and of the
// saved pictures' file names, so two equal sizes would clash in both.
struct ScreenSize {
    int width, height;
};

// Used only in failure messages, so that a wrong cell reads as "closed" rather than as a bare
// number.
const char* Name(Cell cell) {
    switch (cell) {
        case Cell::Hidden: return "hidden";
        case Cell::Closed: return "closed";
        case Cell::Open: return "open";
        case Cell::Selected: return "selected";
    }
    // Each enumerator returns inside the switch; this return serves a value outside them and keeps
    // the function from ending without one.
    return "";
}

// Tests go through the helpers in a fixed order: LaunchWith stores the player's data and starts
// the game, ShowCalendar brings the screen up, and only then do the cell helpers read something
// meaningful. Board pictures belong between those two steps.
class CalendarScreenTest : public LaunchedGameTest {
protected:
    // A month stored with every day's level and the days given cleared.
    static void StoreMonth(int year, int month, const std::vector<int>& clearedDays) {
        // The list lengths follow the real month, leap years included: 31 entries for May 2024, 30
        // for April.
        const int days = engine::DateTime::DaysInMonth(year, month);
        // The month is padded to two digits, so May 2024 becomes "202405". The same name goes into
        // both list keys and into the summary.
        const std::string name = std::to_string(year) + (month < 10 ? "0" : "") + std::to_string(month);
        std::vector<int> levels, clears(static_cast<std::size_t>(days), 0);
        // Day d gets level 100 + d, which ties a day to its level at sight: the 4th plays level
        // 104, and the picture of the 2nd is LevelData_102.
        for (int day = 1; day <= days; ++day) levels.push_back(100 + day);
        // Days count from 1 and the list from 0. A day outside the month would write past the
        // list, so callers must pass valid days.
        for (int day : clearedDays) clears[static_cast<std::size_t>(day - 1)] = 1;
        UserData::SaveList("EventInfo_Daily_" + name + "_Level", levels);
        UserData::SaveList("EventInfo_Daily_" + name + "_Clear", clears);
        std::vector<std::string> summary = UserData::LoadListString("EventInfo_Daily_Summary");
        // Each month goes to the front of the summary. Tests store the oldest month first, so
        // April followed by May leaves "202405", "202404", newest first. Storing the same month
        // twice would list it twice.
        summary.insert(summary.begin(), name);
        UserData::SaveList("EventInfo_Daily_Summary", summary);
    }
    // Puts the saved data in place before the game starts, then waits for the load to finish
    // before picking up the screen's objects. A failed assert leaves only this helper, with
    // calendar and grid possibly still null, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void LaunchWith(const std::function<void()>& store, bool tutorialSeen = true) {
        // Pictures left by an earlier test would otherwise show on this test's cleared days. A
        // folder that does not exist is no error here. Because of this removal, a test has to
        // write its own pictures after LaunchWith returns.
        std::filesystem::remove_all(engine::Files::JoinPath(engine::Application::persistentDataPath(), "Snapshots"));
        UserData::SaveData("CLEAR_LEVEL", 250);
        UserData::SaveData("TUTORIAL_CALENDAR", tutorialSeen);
        // Runs after the two keys above are saved, so a test can overwrite them, and before
        // Launch, so the game finds the months already stored.
        if (store) store();
        Launch();
        ASSERT_TRUE(StepUntil([] { return UserData::Instance()->loadComplete; }));
        calendar = EventManager::Instance()->calendarManager.Get();
        ASSERT_NE(calendar, nullptr) << "the game scene has no calendar screen";
        grid = calendar->mirraCalendar.Get();
    }
    // The player chooses the calendar's tab in the footer; the screen has slid in once its window settles.
    void ShowCalendar() {
        GameObject* tab = Ui()->mainCanvas->Find("Footer/Row/Tab_1");
        ASSERT_NE(tab, nullptr);
        Tap(tab);
        // The window's name changes only when the screen has settled; measuring or tapping earlier
        // could hit a card that is still moving.
        ASSERT_TRUE(StepUntil([this] { return Ui()->currentWindow == GlobalDefine::window_calendar; }))
            << "the calendar's window never settled";
        Step(2);
    }
    // Cells are numbered from 1 as they stand in the grid, blank ones included, so this is not the
    // day of the month. A number outside the grid throws from at() instead of reading a stray
    // cell.
    SlotSetter* CellOf(int n) const { return grid->slotSetterList.at(static_cast<std::size_t>(n - 1)).Get(); }
    // The order of the checks matters: a hidden cell counts as Hidden whatever its button and mark
    // say, and a mark on a cell that takes no tap counts as Closed.
    static Cell StateOf(const SlotSetter& cell) {
        if (!cell.dayText->enabled()) return Cell::Hidden;
        if (!cell.selectButton->enabled()) return Cell::Closed;
        return cell.defaultSelectedImage->enabled() ? Cell::Selected : Cell::Open;
    }
    // Goes through the whole grid rather than stopping at the first hit, so a selection left
    // behind on another cell fails the test. The cell number minus the month's offset gives the
    // day: in May, cell 13 - 3 is the 10th. Returns 0 when nothing is selected.
    int SelectedDay() const {
        int found = 0;
        for (int n = 1; n <= MonthCalendar::max_day_slots; ++n)
            if (StateOf(*CellOf(n)) == Cell::Selected) {
                EXPECT_EQ(found, 0) << "two cells are selected";
                found = n - grid->currentTime.dayOffset;
            }
        return found;
    }
    // Looks at the parents too: a play button switched on inside a hidden panel does not count as
    // shown.
    bool PlayShown() const { return calendar->playButton->activeInHierarchy(); }
    // The reverse of the sum in SelectedDay: with May's offset of 3, day 4 is tapped on cell 7. It
    // uses the month now in the grid, so the pager must have settled first.
    void TapDay(int day) { Tap(CellOf(day + grid->currentTime.dayOffset)->gameObject()); }
    // Gives the turn to another month a second of frames to finish; the month, offset and cells
    // are read only after that.
    void SettlePager() { Step(FramesFor(1)); }

    // Borrowed from the running game scene, not owned, and null until LaunchWith has set them.
    CalendarManager* calendar = nullptr;
    MonthCalendar* grid = nullptr;
};

TEST_F(CalendarScreenTest, TheScreenOpensOnTodayWithTheDaysUpToTodayOpen) {
    ASSERT_NO_FATAL_FAILURE(LaunchWith([] {
        StoreMonth(2024, 4, {});
        StoreMonth(2024, 5, {});
    }));
    ASSERT_NO_FATAL_FAILURE(ShowCalendar());
    EXPECT_EQ(grid->label_month->GetComponent<engine::Text>()->text, "May");
    EXPECT_EQ(grid->label_year->GetComponent<engine::Text>()->text, "2024");
    // Cells 1-3 are the days before the first Wednesday, 4-13 May 1 to 10, then the days to come.
    for (int n = 1; n <= MonthCalendar::max_day_slots; ++n) {
        // The last day of May sits in cell 3 + 31 = 34, so the cells after it are blank like the
        // three in front. Today, the 10th, is cell 13, and cells 14 to 34 are the days still to
        // come.
        const Cell expected = n <= 3 || n > 34 ? Cell::Hidden : n < 13 ? Cell::Open : n == 13 ? Cell::Selected : Cell::Closed;
        EXPECT_EQ(StateOf(*CellOf(n)), expected) << "cell " << n << " is " << Name(StateOf(*CellOf(n)));
    }
    EXPECT_EQ(EventManager::Instance()->selectedDay, 10);
    EXPECT_TRUE(PlayShown());
    EXPECT_TRUE(calendar->prevButton->activeSelf()) << "April is stored";
    EXPECT_FALSE(calendar->nextButton->activeSelf()) << "June is not";
}

// One set of cleared days and the day the screen should then choose. The text in what serves as
// failure message and, rewritten, as the test's name, so it has to differ from case to case.
struct SelectionCase {
    const char* what;
    std::vector<int> cleared;  // days of May cleared
    int selected;
};

class CalendarSelection : public CalendarScreenTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(CalendarSelection, TheScreenComesUpOnTheLatestDayNotClearedUpToToday) {
    const SelectionCase& c = GetParam();
    // Capturing c by reference is fine because LaunchWith calls the function before it returns.
    ASSERT_NO_FATAL_FAILURE(LaunchWith([&c] { StoreMonth(2024, 5, c.cleared); }));
    ASSERT_NO_FATAL_FAILURE(ShowCalendar());
    EXPECT_EQ(SelectedDay(), c.selected) << c.what;
    EXPECT_EQ(EventManager::Instance()->selectedDay, c.selected);
    EXPECT_TRUE(PlayShown()) << "a cleared day can be played again";
}

// The choice walks back from today past cleared days: with 8, 9 and 10 cleared it lands on 7. The
// cleared 12th lies after today and changes nothing, so {3, 10, 12} gives 9. With no uncleared day
// left up to today, the choice falls back to today itself.
INSTANTIATE_TEST_SUITE_P(Days, CalendarSelection,
                         ::testing::Values(SelectionCase{"nothing cleared", {}, 10}, SelectionCase{"today cleared", {10}, 9},
                                           SelectionCase{"the last three days cleared", {8, 9, 10}, 7},
                                           SelectionCase{"a later day cleared", {3, 10, 12}, 9},
                                           SelectionCase{"every day up to today cleared", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "today cleared" becomes "today_cleared". The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(CalendarScreenTest, ATapSelectsADayUpToTodayAndADayToComeTakesNoTap) {
    ASSERT_NO_FATAL_FAILURE(LaunchWith([] { StoreMonth(2024, 5, {}); }));
    ASSERT_NO_FATAL_FAILURE(ShowCalendar());
    TapDay(4);
    EXPECT_EQ(SelectedDay(), 4);
    EXPECT_EQ(EventManager::Instance()->selectedDay, 4);
    EXPECT_EQ(EventManager::Instance()->GetSelectedCalandarLevel(), 104);
    EXPECT_TRUE(PlayShown());
    // The 20th is cell 23, a closed one. The tap must leave both the mark in the grid and the
    // event manager's day where they were.
    TapDay(20);
    EXPECT_EQ(SelectedDay(), 4) << "the 20th is still to come";
    EXPECT_EQ(EventManager::Instance()->selectedDay, 4);
}

TEST_F(CalendarScreenTest, TheArrowsAndSwipesStepThroughTheStoredMonthsOnly) {
    ASSERT_NO_FATAL_FAILURE(LaunchWith([] {
        StoreMonth(2024, 3, {});
        // With the last two days cleared, the expected choice on turning to April is the 28th,
        // which differs from both the month's end and today's date.
        StoreMonth(2024, 4, {30, 29});
        StoreMonth(2024, 5, {});
    }));
    ASSERT_NO_FATAL_FAILURE(ShowCalendar());
    Tap(calendar->prevButton.Get());
    SettlePager();
    EXPECT_EQ(grid->currentTime.month, 4);
    EXPECT_EQ(SelectedDay(), 28) << "April's latest day not cleared";
    EXPECT_TRUE(PlayShown());
    // April 2024 begins on a Monday: every one of its days is past and open.
    for (int day = 1; day <= 30; ++day) EXPECT_NE(StateOf(*CellOf(day + 1)), Cell::Closed) << "April " << day;

    Tap(calendar->prevButton.Get());
    SettlePager();
    EXPECT_EQ(grid->currentTime.month, 3);
    EXPECT_FALSE(calendar->prevButton->activeSelf()) << "no month before March is stored";
    EXPECT_TRUE(calendar->nextButton->activeSelf());

    // A swipe to the left turns to the month after.
    const engine::Rect card = ScreenRect(calendar->dragSnapper->gameObject());
    // The drag starts 200 to the right of the card's centre and moves 40 per frame for ten frames,
    // ending 200 to the left. Stepping after each move lets the pager see a travelling pointer
    // instead of a single jump.
    engine::ScriptedInput::PointerDown({card.Center().x + 200, card.Center().y});
    Step();
    for (int i = 1; i <= 10; ++i) {
        engine::ScriptedInput::PointerMove({card.Center().x + 200 - 40.f * static_cast<float>(i), card.Center().y});
        Step();
    }
    engine::ScriptedInput::PointerUp({card.Center().x - 200, card.Center().y});
    Step();
    SettlePager();
    EXPECT_EQ(grid->currentTime.month, 4);
}

// The device's clock was set back after a month was made: that month has no day up to today to select.
TEST_F(CalendarScreenTest, AMonthWithNoDayUpToTodaySelectsNoDayAndOffersNoPlay) {
    ASSERT_NO_FATAL_FAILURE(LaunchWith([] {
        StoreMonth(2024, 5, {});
        StoreMonth(2024, 6, {});
    }));
    ASSERT_NO_FATAL_FAILURE(ShowCalendar());
    Tap(calendar->nextButton.Get());
    SettlePager();
    ASSERT_EQ(grid->currentTime.month, 6);
    // Together with the loop below, this leaves each cell either hidden or closed: SelectedDay
    // rules out a selected one, the loop an open one.
    EXPECT_EQ(SelectedDay(), 0) << "no cell is selected";
    for (int n = 1; n <= MonthCalendar::max_day_slots; ++n) EXPECT_NE(StateOf(*CellOf(n)), Cell::Open) << "cell " << n;
    EXPECT_FALSE(PlayShown());
}

TEST_F(CalendarScreenTest, ClearedDaysShowTheirBoardPictures) {
    ASSERT_NO_FATAL_FAILURE(LaunchWith([] { StoreMonth(2024, 5, {2, 6}); }));
    // Day 2's level (102) has its picture; day 6's level (106) has none yet.
    const std::string folder = engine::Files::JoinPath(engine::Application::persistentDataPath(), "Snapshots");
    // Written after the launch, which emptied the folder, and before the calendar is shown, so the
    // picture is there when the cells look for it.
    ASSERT_TRUE(engine::Files::CreateDirectories(folder));
    engine::PixelImage picture(512, 512);
    for (uint8_t& byte : picture.rgba) byte = 180;
    ASSERT_TRUE(engine::SaveJpg(picture, engine::Files::JoinPath(folder, "LevelData_102.jpg"), 100));
    ASSERT_NO_FATAL_FAILURE(ShowCalendar());

    // May's offset of 3 turns day 2 into cell 5, and day 6 below into cell 9.
    const SlotSetter* withPicture = CellOf(2 + 3);
    EXPECT_TRUE(withPicture->snapshotObject->activeSelf());
    EXPECT_TRUE(withPicture->hasSnapshot);
    EXPECT_EQ(withPicture->fileName, "LevelData_102");
    ASSERT_NE(withPicture->snapshotImage->sprite, nullptr);
    EXPECT_EQ(withPicture->snapshotImage->sprite->rect().width, 512);
    const SlotSetter* without = CellOf(6 + 3);
    EXPECT_TRUE(without->snapshotObject->activeSelf()) << "a cleared day shows its picture's place";
    EXPECT_FALSE(without->hasSnapshot);
    // Without a file the cell falls back to the calendar's default sprite, so the frame is not
    // left empty.
    EXPECT_EQ(without->snapshotImage->sprite, calendar->snapshotDefault);
    for (int day : {1, 3, 4, 5, 7, 8, 9, 10}) EXPECT_FALSE(CellOf(day + 3)->snapshotObject->activeSelf()) << "May " << day;
}

}  // namespace
namespace {

// What the screen looks like, with pictures on two cleared days and trophies for three months, on the
// reference phone and on a tall one (saved when PLIMBERRY_CALENDAR_SHOTS names a folder).
class CalendarShots : public CalendarScreenTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(CalendarShots, TheCardTheTrophiesAndThePlayButtonFitTheScreen) {
    SetScreen(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(LaunchWith([] {
        StoreMonth(2024, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
        StoreMonth(2024, 4, {1, 2, 3, 5, 8, 13, 21});
        StoreMonth(2024, 5, {2, 3, 6});
    }));
    const std::string folder = engine::Files::JoinPath(engine::Application::persistentDataPath(), "Snapshots");
    ASSERT_TRUE(engine::Files::CreateDirectories(folder));
    // The 6th is cleared as well but gets no picture, so the saved shot shows both kinds of
    // cleared day.
    for (int day : {2, 3}) {
        engine::PixelImage board(512, 512);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                // Draws diagonal bands of 48-pixel squares in the rows below 300. Adding the day
                // shifts the bands, so the two boards differ: the square at 0, 0 is coloured for
                // day 3 (3 % 3 = 0) but not for day 2.
                const bool bubble = ((x / 48 + y / 48 + day) % 3) == 0 && y < 300;
                board.Set(x, y, bubble ? engine::Color32{255, 96, 160, 255} : engine::Color32{30, 34, 66, 255});
            }
        ASSERT_TRUE(engine::SaveJpg(board, engine::Files::JoinPath(folder, "LevelData_" + std::to_string(100 + day) + ".jpg"), 100));
    }
    ASSERT_NO_FATAL_FAILURE(ShowCalendar());
    const engine::Rect card = ScreenRect(calendar->dragSnapper->gameObject());
    const engine::Rect play = ScreenRect(calendar->playButton.Get());
    EXPECT_GE(card.x, 0.f);
    EXPECT_LE(card.x + card.width, static_cast<float>(GetParam().width));
    // Screen y grows upwards here, so the button's top edge, y + height, has to stay below the
    // card's bottom edge, y.
    EXPECT_LT(play.y + play.height, card.y) << "the play button lies under the card";
    SaveShotIfAsked("PLIMBERRY_CALENDAR_SHOTS",
                    "calendar_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png");
}

// The last open day of April played from the calendar and won, on the reference phone and on a tall one:
// the clear popup's goals panel stands between the level picture and the next button, and the month
// trophy that comes up back on the calendar shows its cup and its button on screen (both saved when
// PLIMBERRY_CALENDAR_SHOTS names a folder).
TEST_P(CalendarShots, TheClearPopupsGoalsAndTheMonthTrophyFitTheScreen) {
    const int width = GetParam().width, height = GetParam().height;
    SetScreen(width, height);
    ASSERT_NO_FATAL_FAILURE(LaunchWith([] {
        std::vector<int> cleared;
        // Days 1 to 29 are cleared, which leaves the 30th as the one win that completes April and
        // brings its trophy.
        for (int day = 1; day < 30; ++day) cleared.push_back(day);
        StoreMonth(2024, 4, cleared);
        StoreMonth(2024, 5, {2, 3});
        // Marks the booster and bubble tutorials as seen, so that none of them stands between the
        // play button and a level in play.
        for (const char* seen : {"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING", "TUTORIAL_LASER"}) UserData::SaveData(seen, true);
        for (int category = 0; category < 2; ++category)
            for (int kind = 0; kind < 64; ++kind) UserData::SaveData("TUTORIAL_" + std::to_string(category) + "_" + std::to_string(kind), true);
    }));
    ASSERT_NO_FATAL_FAILURE(ShowCalendar());
    Tap(calendar->prevButton.Get());
    SettlePager();
    // Playing any other day would not complete the month, so the test stops here rather than fail
    // later while waiting for the trophy.
    ASSERT_EQ(EventManager::Instance()->selectedDay, 30);
    Tap(calendar->playButton.Get());
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay() && Ui()->currentWindow == GlobalDefine::window_in_game; }))
        << "the day's level never came into play";
    // Wins the level directly; no shots are needed to reach the clear popup.
    Game()->OnTouchLevelClear();
    ASSERT_TRUE(StepUntil([this] { return Ui()->currentWindow == GlobalDefine::window_clear; }))
        << "the clear popup never came, the window is " << Ui()->currentWindow;
    auto* clear = dynamic_cast<ClearPopupSetter*>(PopupList::Instance()->currentClearPopupSetter.Get());
    ASSERT_NE(clear, nullptr);
    // The goals may not be attached yet in the popup's first frames, hence the null check before
    // the flag. The panel is measured only once its update is complete and a further second has
    // passed.
    ASSERT_TRUE(StepUntil([clear] { return clear->goalsSetter && clear->goalsSetter->updateComplete; }));
    Step(FramesFor(1));
    const engine::Rect goals = ScreenRect(clear->goalsPanel.Get());
    const engine::Rect picture = ScreenRect(clear->gameObject()->Find("Contents/PictureFrame"));
    const engine::Rect next = ScreenRect(clear->gameObject()->Find("Contents/NextButton"));
    EXPECT_GE(goals.x, 0.f);
    EXPECT_LE(goals.x + goals.width, static_cast<float>(width));
    EXPECT_LE(goals.y + goals.height, picture.y) << "the goals panel lies under the picture";
    EXPECT_GE(goals.y, next.y + next.height) << "and over the next button";
    SaveShotIfAsked("PLIMBERRY_CALENDAR_SHOTS", "clear_goals_" + std::to_string(width) + "x" + std::to_string(height) + ".png");

    // Closing the popup, rather than pressing its next button, leads back to the calendar, where
    // the trophy comes up.
    Tap(clear->gameObject()->Find("CloseButton"));
    ASSERT_TRUE(StepUntil([this] { return Ui()->currentWindow == GlobalDefine::window_complete_trophy; }))
        << "the month trophy never came, the window is " << Ui()->currentWindow;
    // Fetched only after the trophy's window has settled, since the pointer names whichever panel
    // is current at that moment.
    PanelTrophySetter* trophy = RewardManager::Instance()->currentPanelTrophy.Get();
    ASSERT_NE(trophy, nullptr);
    Step(FramesFor(1));
    for (GameObject* shown : {trophy->trophyImage->gameObject(), trophy->gameObject()->Find("OkButton")}) {
        const engine::Rect r = ScreenRect(shown);
        EXPECT_GE(r.x, 0.f) << shown->name;
        EXPECT_GE(r.y, 0.f) << shown->name;
        EXPECT_LE(r.x + r.width, static_cast<float>(width)) << shown->name;
        EXPECT_LE(r.y + r.height, static_cast<float>(height)) << shown->name;
    }
    SaveShotIfAsked("PLIMBERRY_CALENDAR_SHOTS", "trophy_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    Tap(trophy->gameObject()->Find("OkButton"));
    ASSERT_TRUE(StepUntil([this] { return Ui()->currentWindow == GlobalDefine::window_calendar; }));
    SaveShotIfAsked("PLIMBERRY_CALENDAR_SHOTS", "calendar_april_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
}

// Both tests above run once per size, four runs in all, with names ending in "720x1280" or
// "1080x2340".
INSTANTIATE_TEST_SUITE_P(Screens, CalendarShots, ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2340}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
