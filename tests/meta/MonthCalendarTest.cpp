// The calendar's month grid: 37 cells in weeks from Sunday, for months that begin on each weekday; the
// days up to today open, the later ones closed, the cells outside the month hidden; month steps across the
// years; a day tap; and day 0, the answer of a month with no day to pick, which selects nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "meta/MonthCalendar.h"
#include "meta/SlotSetter.h"
#include "tests/support/TestEngine.h"
#include "ui/CleanButton.h"

namespace {

using engine::GameObject;

// A cell's look, reduced from its widgets' enabled flags. Selected implies open: the day shows,
// its button works and the default mark is on.
enum class Cell { Hidden, Closed, Open, Selected };

class MonthCalendarTest : public EngineTest {
protected:
    MonthCalendarTest() {
        engine::Ui::Install();
        GameObject* object = GameObject::Create("Calendar", nullptr, true);
        // The calendar component joins an inactive object, and the object is activated only once
        // the 37 cells are wired and listed, so whatever the component does on waking finds a
        // complete list.
        object->SetActive(false);
        grid = object->AddComponent<MonthCalendar>();
        for (int n = 1; n <= MonthCalendar::max_day_slots; ++n) {
            GameObject* cellObject = GameObject::Create("Slot_" + std::to_string(n), object, true);
            auto* cell = cellObject->AddComponent<SlotSetter>();
            cell->selectButton = cellObject->AddComponent<CleanButton>();
            cell->dayText = GameObject::Create("Day", cellObject, true)->AddComponent<engine::Text>();
            cell->defaultSelectedImage = GameObject::Create("Mark", cellObject, true)->AddComponent<engine::Image>();
            cell->snapshotSelectedImage = GameObject::Create("Frame", cellObject, true)->AddComponent<engine::Image>();
            cell->snapshotImage = GameObject::Create("Picture", cellObject, true)->AddComponent<engine::Image>();
            // List order is cell order: Slot_n lands at index n - 1, which CellAt relies on.
            grid->slotSetterList.emplace_back(cell);
        }
        object->SetActive(true);
        // Both callbacks append to one list, so a size check counts day and month reports
        // together. Tests that count reports clear it just before the action they measure.
        grid->setCallback_OnDaySelected([this](MonthCalendar::TimeObj time) { told.push_back(time); });
        grid->setCallback_OnMonthChanged([this](MonthCalendar::TimeObj time) { told.push_back(time); });
    }
    void Today(int year, int month, int day) { clock().SetLocalNow({year, month, day, 12, 0, 0}); }
    // Cells are numbered from 1 as on the grid, so cell 8 is index 7. A number outside the list
    // makes at() throw instead of reading past the end.
    SlotSetter& CellAt(int n) const { return *grid->slotSetterList.at(static_cast<std::size_t>(n - 1)).Get(); }
    // The order of the checks matters. A hidden cell is recognised by its text alone, whatever its
    // button says, and the mark is read only on a cell whose button works, so a mark left on a
    // closed cell would be reported as Closed.
    Cell StateOf(int n) const {
        const SlotSetter& cell = CellAt(n);
        if (!cell.dayText->enabled()) return Cell::Hidden;
        if (!cell.selectButton->enabled()) return Cell::Closed;
        return cell.defaultSelectedImage->enabled() ? Cell::Selected : Cell::Open;
    }
    int SelectedCells() const {
        int count = 0;
        for (int n = 1; n <= MonthCalendar::max_day_slots; ++n) count += StateOf(n) == Cell::Selected ? 1 : 0;
        return count;
    }

    MonthCalendar* grid = nullptr;
    std::vector<MonthCalendar::TimeObj> told;
};

// One month and what the grid must make of it. firstColumn is also the number of hidden cells
// before day 1, so day d sits in cell d + firstColumn.
struct MonthCase {
    int year, month;
    int firstColumn;  // Sunday 0 .. Saturday 6
    int days;
    int today;        // the day of the month today is
};

class MonthCalendarMonths : public MonthCalendarTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(MonthCalendarMonths, DaysSitFromTheirWeekdaysColumnWithTheDaysUpToTodayOpen) {
    const MonthCase& c = GetParam();
    Today(c.year, c.month, c.today);
    grid->initMonthCalendar();
    // Fatal on a mismatch, because the cell arithmetic below would then report a failure for
    // nearly every cell.
    ASSERT_EQ(grid->currentTime.dayOffset, c.firstColumn);
    EXPECT_EQ(grid->currentTime.totalDays, c.days);
    EXPECT_EQ(grid->currentTime.day, c.today);
    for (int n = 1; n <= MonthCalendar::max_day_slots; ++n) {
        // May 2024 starts on a Wednesday, column 3: cell 3 gives day 0 and is hidden, cell 4 is
        // day 1, cell 34 is day 31, and cell 35 gives 32 and is hidden again.
        const int day = n - c.firstColumn;
        SCOPED_TRACE("cell " + std::to_string(n));
        if (day < 1 || day > c.days) {
            EXPECT_EQ(StateOf(n), Cell::Hidden);
            continue;
        }
        EXPECT_EQ(grid->getDayInSlot(n), day);
        EXPECT_EQ(StateOf(n), day == c.today ? Cell::Selected : day < c.today ? Cell::Open : Cell::Closed);
    }
    // A month gone by is open to its last day; a month to come is closed to its first.
    grid->evtListener_PreviousMonth();
    // currentTime now describes the month stepped to, so its own length and offset are used here,
    // not those of the case.
    for (int day = 1; day <= grid->currentTime.totalDays; ++day)
        EXPECT_NE(StateOf(day + grid->currentTime.dayOffset), Cell::Closed) << "the month before, day " << day;
    // The first step only returns to today's month; the second reaches the month after it.
    grid->evtListener_NextMonth();
    grid->evtListener_NextMonth();
    // Day 1 is the exception in a month to come: arriving there selects it, and StateOf says
    // Selected only if its button works too.
    for (int day = 1; day <= grid->currentTime.totalDays; ++day)
        EXPECT_EQ(StateOf(day + grid->currentTime.dayOffset), day == 1 ? Cell::Selected : Cell::Closed) << "the month after, day " << day;
}

// Today also falls on the edges: on the 1st no earlier day is Open, and on the last day none is
// Closed. From October 31 and March 31 the steps lead into shorter months, so a day number carried
// over unchanged would not exist there.
INSTANTIATE_TEST_SUITE_P(Weekdays, MonthCalendarMonths,
                         ::testing::Values(MonthCase{2024, 9, 0, 30, 15},   // Sunday: cells 1 to 30
                                           MonthCase{2024, 7, 1, 31, 1},    // Monday
                                           MonthCase{2024, 10, 2, 31, 31},  // Tuesday
                                           MonthCase{2024, 5, 3, 31, 10},   // Wednesday
                                           MonthCase{2024, 8, 4, 31, 20},   // Thursday
                                           MonthCase{2024, 2, 4, 29, 29},   // Thursday, a leap February
                                           MonthCase{2024, 3, 5, 31, 9},    // Friday
                                           MonthCase{2025, 3, 6, 31, 31},   // Saturday: the 31st in cell 37
                                           MonthCase{2026, 2, 0, 28, 14})); // Sunday, four whole weeks

// Steps count from the month on show, not from the clock: December 2026 goes forward to January
// 2027, and two steps back give November 2026.
TEST_F(MonthCalendarTest, StepsRoundTheYearsEndOnDayOne) {
    Today(2026, 12, 20);
    grid->initMonthCalendar();
    grid->evtListener_NextMonth();
    EXPECT_EQ(grid->currentTime.year, 2027);
    EXPECT_EQ(grid->currentTime.month, 1);
    EXPECT_EQ(grid->currentTime.day, 1);
    EXPECT_EQ(grid->currentTime.dayOfWeek, "Friday");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().month, 1) << "the owner is told of the new month";
    grid->evtListener_PreviousMonth();
    grid->evtListener_PreviousMonth();
    EXPECT_EQ(grid->currentTime.year, 2026);
    EXPECT_EQ(grid->currentTime.month, 11);
    // Moving the clock to January 2027 must not move the grid: the next step back goes from
    // November to October 2026. Only the jump to today reads the new date.
    Today(2027, 1, 5);
    grid->evtListener_PreviousMonth();
    EXPECT_EQ(grid->currentTime.month, 10);
    grid->evtListener_GoToNowday();
    EXPECT_EQ(grid->currentTime.year, 2027);
    EXPECT_EQ(grid->currentTime.month, 1);
    EXPECT_EQ(grid->currentTime.day, 5);
    EXPECT_EQ(SelectedCells(), 1);
}

TEST_F(MonthCalendarTest, ATapSelectsItsCellsDayAndOnlyThatCell) {
    Today(2024, 5, 10);
    grid->initMonthCalendar();
    told.clear();
    // May 2024 has offset 3, so cell 8 holds day 8 - 3 = 5, and today, the 10th, sits in cell 13.
    CellAt(8).selectButton->onClicked.Invoke();  // May 5, a Sunday
    EXPECT_EQ(grid->currentTime.day, 5);
    EXPECT_EQ(grid->currentTime.dayOfWeek, "Sunday");
    EXPECT_EQ(StateOf(8), Cell::Selected);
    EXPECT_EQ(StateOf(13), Cell::Open) << "today is no longer selected";
    EXPECT_EQ(SelectedCells(), 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].day, 5);
}

// A month whose days all lie after today has no day to move to: day 0 selects no cell.
TEST_F(MonthCalendarTest, DayZeroSelectsNoCell) {
    Today(2024, 5, 10);
    grid->initMonthCalendar();
    grid->evtListener_NextMonth();
    // The step to June has already reported to the list, so it is emptied to count the report of
    // day 0 alone.
    told.clear();
    grid->evtListener_GoToDay(0);
    EXPECT_EQ(SelectedCells(), 0);
    // June 1 was selected with a working button on arrival. Losing the selection must close it
    // again, or it would be left Open although it lies after today.
    for (int n = 1; n <= MonthCalendar::max_day_slots; ++n) EXPECT_NE(StateOf(n), Cell::Open) << "cell " << n;
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].day, 0);
}

}  // namespace
