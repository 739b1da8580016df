/*
 * Draws one month as numbered day cells and turns presses and month steps into moves of a single
 * position, currentTime. A move unmarks the old day's cell, changes currentTime, refills the cells
 * where needed, marks the new day and calls the owner back last, when the grid is already up to
 * date. The order matters because a day finds its cell through currentTime.dayOffset, so the old
 * cell must be reached before the offset changes. Events live in a static map that is separate
 * from the position.
 */
#include "meta/MonthCalendar.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "meta/MonthCalendarStyle.h"
#include "meta/SlotSetter.h"
#include "ui/CleanButton.h"

namespace {

constexpr std::array<std::string_view, 7> kWeekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::size_t kCellPrefix = 5;  // "Slot_" before the cell number

engine::DateTime Today() { return engine::Engine::Current().clock().LocalNow(); }

void Write(const engine::Ref<engine::GameObject>& label, const std::string& text) {
    if (engine::GameObject* object = label.Get())
        if (auto* shown = object->GetComponent<engine::Text>()) shown->text = text;
}

}  // namespace

// Turns a cell number counted from 1 into its list element. A number outside the list gives null,
// so callers test the result and need no range check of their own.
SlotSetter* MonthCalendar::Slot(int n) const {
    if (n < 1 || n > static_cast<int>(slotSetterList.size())) return nullptr;
    return slotSetterList[static_cast<std::size_t>(n - 1)].Get();
}

// Listeners are added on each call, so a second call would make one press select its day twice.
// The position is set to today before the cells are filled, because filling reads the month's
// length and offset from it.
void MonthCalendar::initMonthCalendar() {
    for (const engine::Ref<SlotSetter>& ref : slotSetterList) {
        SlotSetter* cell = ref.Get();
        CleanButton* button = cell ? cell->selectButton.Get() : nullptr;
        if (!button) continue;
        engine::Ref<MonthCalendar> self = this;
        engine::Ref<engine::GameObject> pressed = button->gameObject();
        // The listener captures references instead of a bare this, and a press does nothing once
        // the grid's reference gives null.
        button->onClicked.AddListener([self, pressed] {
            if (MonthCalendar* grid = self.Get()) grid->evtListener_DaySelected(pressed.Get());
        });
    }
    MonthCalendarStyle::setColors(current_UiStyle);
    setCurrentTime();
    // The map is static, so this empties it for every grid at once.
    events_list.clear();
    updateCalendar(currentTime.month, currentTime.year);
    markSelectionDay(currentTime.day);
    updateUiLabelEvents(currentTime.year, currentTime.month, currentTime.day);
}

void MonthCalendar::setUIStyle(int style) {
    current_UiStyle = style;
    MonthCalendarStyle::changeUIStyle(*this, style);
}

void MonthCalendar::setCurrentTime() { setCurrentTime(currentTime); }

void MonthCalendar::setCurrentTime(TimeObj& time) const {
    // The clock is read once, so all the fields describe the same day even if midnight passes
    // during the call.
    const engine::DateTime today = Today();
    time.year = today.year;
    time.month = today.month;
    time.day = today.day;
    time.dayOfWeek = getDayOfWeek(today.year, today.month, today.day);
    time.totalDays = engine::DateTime::DaysInMonth(today.year, today.month);
    time.dayOffset = getIndexOfFirstSlotInMonth(today.year, today.month);
}

void MonthCalendar::updateCalendar(int month, int year) {
    populateAllSlot(month, year);
    Write(label_year, std::to_string(year));
    Write(label_month, getMonthStringFromNumber(month));
}

void MonthCalendar::refreshCalendar() { populateAllSlot(currentTime.month, currentTime.year); }

void MonthCalendar::disableAllSlot() {
    for (int n = 1; n <= max_day_slots; ++n) disableSlot(n);
}

// The arguments serve only the event and date checks; the number of days and the first cell come
// from currentTime, whose totalDays and dayOffset must already describe the same month. All cells
// are hidden first, since those before day 1 and after the last day get no further step. With 30
// days and an offset of 2, the days take cells 3 to 32.
void MonthCalendar::populateAllSlot(int month, int year) {
    disableAllSlot();
    for (int day = 1; day <= currentTime.totalDays; ++day) {
        const int n = day + currentTime.dayOffset;
        changeTextSlot(n, std::to_string(day));
        if (!checkEventExist(year, month, day)) setNormalSlot(n, year, month, day);
    }
}

std::string MonthCalendar::getMonthStringFromNumber(int month) {
    if (month < 1 || month > 12) return {};
    // Year 2000 and day 1 only complete the date; the pattern asks for the month alone.
    return FormatDate(engine::DateTime{2000, month, 1}, "MMMM");
}

std::string MonthCalendar::getDayOfWeek(int year, int month, int day) {
    if (!engine::DateTime::IsValid(year, month, day)) return {};
    return std::string(kWeekdays[static_cast<std::size_t>(engine::DateTime{year, month, day}.DayOfWeek())]);
}

// The result is also the number of blank cells before day 1. For January 2000, which began on a
// Saturday, it is 6, so day 1 lies in cell 7 and day 31 in cell 37, the last one the grid needs.
int MonthCalendar::getIndexOfFirstSlotInMonth(int year, int month) {
    if (!engine::DateTime::IsValid(year, month, 1)) return 0;
    return engine::DateTime{year, month, 1}.DayOfWeek();
}

// The largest unit that differs decides, and today itself counts as true. With today at 10 March,
// 25 February is true by its month although 25 is greater than 10.
bool MonthCalendar::IsBeforeToday(int year, int month, int day) {
    const engine::DateTime today = Today();
    if (year != today.year) return year < today.year;
    if (month != today.month) return month < today.month;
    return day <= today.day;
}

void MonthCalendar::markSelectionDay(int day) {
    // Day 0 is the answer of a month with no day to pick: then no cell is selected.
    if (day < 1 || day > currentTime.totalDays) return;
    if (SlotSetter* cell = Slot(day + currentTime.dayOffset)) cell->Select();
}

void MonthCalendar::unmarkSelctionDay(int day) {
    // Without this range test, day 0 with an offset of 3 would reach cell 3, a blank one before
    // day 1.
    if (day < 1 || day > currentTime.totalDays) return;
    if (SlotSetter* cell = Slot(day + currentTime.dayOffset)) cell->Activate();
}

void MonthCalendar::disableSlot(int n) {
    if (SlotSetter* cell = Slot(n)) cell->Hide();
}

// Opens the cell whatever its date; the overload with a date closes the days after today.
void MonthCalendar::setNormalSlot(int n) {
    if (SlotSetter* cell = Slot(n)) cell->Activate();
}

void MonthCalendar::setNormalSlot(int n, int year, int month, int day) {
    SlotSetter* cell = Slot(n);
    if (!cell) return;
    if (IsBeforeToday(year, month, day)) cell->Activate();
    else cell->Deactivate();
}

void MonthCalendar::setEventSlot(int) {}

void MonthCalendar::changeTextSlot(int n, const std::string& text) {
    if (SlotSetter* cell = Slot(n))
        if (engine::Text* label = cell->dayText.Get()) label->text = text;
}

// Reads the day back from the cell's label. The whole text must be a number: "12" gives 12, while
// an empty text or "12a" gives 0.
int MonthCalendar::getDayInSlot(int n) const {
    const SlotSetter* cell = Slot(n);
    const engine::Text* label = cell ? cell->dayText.Get() : nullptr;
    if (!label) return 0;
    int day = 0;
    const std::string& text = label->text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
    return error == std::errc() && end == text.data() + text.size() ? day : 0;
}

void MonthCalendar::GoToMonth(int year, int month) {
    // This must run while dayOffset still belongs to the old month. The new offset and length must
    // in turn be stored before updateCalendar, which fills the cells from them.
    unmarkSelctionDay(currentTime.day);
    currentTime.year = year;
    currentTime.month = month;
    currentTime.day = 1;
    currentTime.dayOfWeek = getDayOfWeek(year, month, 1);
    currentTime.dayOffset = getIndexOfFirstSlotInMonth(year, month);
    currentTime.totalDays = engine::DateTime::DaysInMonth(year, month);
    updateCalendar(month, year);
    markSelectionDay(1);
    updateUiLabelEvents(year, month, 1);
    if (delegate_onmonthchanged) delegate_onmonthchanged(currentTime);
}

void MonthCalendar::evtListener_NextMonth() {
    // Months step round 13: 0 is January of the next year.
    const int month = (currentTime.month + 1) % 13;
    // From December, (12 + 1) % 13 is 0 and the year moves on; from November the result is 12 and
    // the year stays.
    if (month == 0) GoToMonth(currentTime.year + 1, 1);
    else GoToMonth(currentTime.year, month);
}

void MonthCalendar::evtListener_PreviousMonth() {
    // From January, (1 - 1) % 13 is 0, which leads to December of the year before.
    const int month = (currentTime.month - 1) % 13;
    if (month == 0) GoToMonth(currentTime.year - 1, 12);
    else GoToMonth(currentTime.year, month);
}

void MonthCalendar::evtListener_GoToNowday() {
    unmarkSelctionDay(currentTime.day);
    // The clock is read again, so the grid goes to the present day even if the date has changed
    // since it was opened.
    setCurrentTime();
    updateCalendar(currentTime.month, currentTime.year);
    markSelectionDay(currentTime.day);
    updateUiLabelEvents(currentTime.year, currentTime.month, currentTime.day);
    if (delegate_onnowday) delegate_onnowday(currentTime);
}

void MonthCalendar::evtListener_GoToDay(int newDay) {
    unmarkSelctionDay(currentTime.day);
    currentTime.day = newDay;
    updateCalendar(currentTime.month, currentTime.year);
    markSelectionDay(newDay);
    updateUiLabelEvents(currentTime.year, currentTime.month, newDay);
    if (delegate_ondayselected) delegate_ondayselected(currentTime);
}

void MonthCalendar::evtListener_DaySelected(const engine::GameObject* pressed) {
    if (!pressed || pressed->name.size() <= kCellPrefix) return;
    // Only the prefix's length counts, its letters are not compared: "Slot_12" leaves "12".
    // Anything but digits after it makes the press count for nothing.
    const std::string_view number = std::string_view(pressed->name).substr(kCellPrefix);
    int n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (error != std::errc() || end != number.data() + number.size()) return;
    // The cell number is not the day: with an offset of 3, cell 12 shows day 9.
    const int day = getDayInSlot(n);
    if (day < 1) return;
    unmarkSelctionDay(currentTime.day);
    currentTime.day = day;
    currentTime.dayOfWeek = getDayOfWeek(currentTime.year, currentTime.month, day);
    markSelectionDay(day);
    updateUiLabelEvents(currentTime.year, currentTime.month, day);
    if (delegate_ondayselected) delegate_ondayselected(currentTime);
    // The list is looked up after the day callback, so events which that callback adds or removes
    // are taken into account.
    const EventList* events = getEventList(currentTime.year, currentTime.month, day);
    if (events && !events->empty() && delegate_oneventselected) delegate_oneventselected(currentTime, *events);
}

// The index operators create a missing year, month or day on the way. Find uses find instead, so
// asking about a day without events adds nothing to the map.
void MonthCalendar::addEvent(int year, int month, int day, const std::string& event) { events_list[year][month][day].push_back(event); }

MonthCalendar::EventList* MonthCalendar::Find(int year, int month, int day) {
    auto y = events_list.find(year);
    if (y == events_list.end()) return nullptr;
    auto m = y->second.find(month);
    if (m == y->second.end()) return nullptr;
    auto d = m->second.find(day);
    return d == m->second.end() ? nullptr : &d->second;
}

// Every equal entry goes, not just the first. An emptied day keeps its list in the map, which is
// why checkEventExist also tests for an empty one.
void MonthCalendar::removeEvent(int year, int month, int day, const std::string& event) {
    if (EventList* events = Find(year, month, day)) std::erase(*events, event);
}

void MonthCalendar::removeAllEventOfDay(int year, int month, int day) {
    if (auto y = events_list.find(year); y != events_list.end())
        if (auto m = y->second.find(month); m != y->second.end()) m->second.erase(day);
}

void MonthCalendar::removeAllCalendarEvents() { events_list.clear(); }

const MonthCalendar::EventList* MonthCalendar::getEventList(int year, int month, int day) const { return Find(year, month, day); }

bool MonthCalendar::checkEventExist(int year, int month, int day) const {
    const EventList* events = getEventList(year, month, day);
    return events && !events->empty();
}

void MonthCalendar::updateUiLabelEvents(int year, int month, int day) {
    if (const EventList* events = getEventList(year, month, day)) Write(label_numberEvents, std::to_string(events->size()));
}
