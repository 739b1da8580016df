/*
 * Drives a month grid, a pager and the event manager's selected date as one screen. The grid
 * reports changes through callbacks; each goes through FollowGrid, which stores the position in
 * currentTime, and the refresh methods read it from there to set the play button, arrows, day
 * cells and pictures. The arrows only move the pager, and the start of a snap turns the grid's
 * month, so a tap and a drag take the same path. Awake and OnEnable fill the screen only if the
 * player data has loaded.
 */
#include "meta/CalendarManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "meta/DragSnapper.h"
#include "meta/EventManager.h"
#include "meta/SlotSetter.h"
#include "ui/PopupList.h"
#include "ui/ScreenPixels.h"
#include "ui/UIManager.h"

namespace {

constexpr int kMaterialStyle = 3;
// The cells of a screen as tall as 16:9 or shorter are 70 units high; taller screens grow them.
constexpr float kShortestRatio = 1.7778f;

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

// The year changes with the month: one step back from 2024-1 is 2023-12.
void PreviousMonthOf(int& year, int& month) {
    if (--month < 1) {
        month = 12;
        --year;
    }
}

void NextMonthOf(int& year, int& month) {
    if (++month > 12) {
        month = 1;
        ++year;
    }
}

}  // namespace

GameManager* CalendarManager::gameManager() const { return GameManager::Instance(); }
EventManager* CalendarManager::eventManager() const { return EventManager::Instance(); }
UserData* CalendarManager::userData() const { return UserData::Instance(); }
PopupList* CalendarManager::popupList() const { return PopupList::Instance(); }

CalendarLevels* CalendarManager::currentCalendar() const { return eventManager()->GetCalendar(currentTime.year, currentTime.month); }

void CalendarManager::Awake() {
    // The listeners hold a Ref and look it up on each call, so one that outlives this component
    // does nothing.
    engine::Ref<CalendarManager> self = this;
    if (DragSnapper* pager = dragSnapper.Get()) {
        // The starting page must be known before the first snap, because OnSnapStart tells the
        // direction by comparing with it.
        scrollTarget = pager->currentTarget;
        pager->OnSnapStart.AddListener([self](int target) {
            if (CalendarManager* c = self.Get()) c->OnSnapStart(target);
        });
        pager->OnSnapComplete.AddListener([self](int target) {
            if (CalendarManager* c = self.Get()) c->OnSnapComplete(target);
        });
    }
    if (MonthCalendar* grid = mirraCalendar.Get()) {
        grid->initMonthCalendar();
        grid->setCallback_OnDaySelected([self](MonthCalendar::TimeObj time) {
            if (CalendarManager* c = self.Get()) c->OnDayUpdated(time);
        });
        grid->setCallback_OnMonthChanged([self](MonthCalendar::TimeObj time) {
            if (CalendarManager* c = self.Get()) c->OnMonthUpdated(time);
        });
        grid->setCallback_OnNowday([self](MonthCalendar::TimeObj time) {
            if (CalendarManager* c = self.Get()) c->OnBackHome(time);
        });
        grid->setUIStyle(kMaterialStyle);
        // Taken straight from the grid, since its setup ran before the callbacks were attached.
        // Unlike FollowGrid, this selects no date in the event manager.
        currentTime = grid->currentTime;
    }
    if (userData()->loadComplete) RefreshCalendar();
    // The first visit opens the calendar's tutorial.
    if (!UserData::LoadData("TUTORIAL_CALENDAR", false)) {
        UIManager& ui = *UIManager::Instance();
        ui.currentWindow.clear();
        ui.OpenWindow(GlobalDefine::window_tutorial_calendar);
        popupList()->OpenPopup_Fullscreen(popupList()->fullscreen_Calendar);
    }
}

void CalendarManager::OnEnable() {
    SetCellsize();
    if (userData()->loadComplete) CalendarReset();
    if (showReward) StartCoroutine(Co_ShowRewardPopup());
}

// Hiding the screen drops the wish to stay, so SetStayCurrent has to be called after this has run
// to affect the next showing.
void CalendarManager::OnDisable() { stayCurrent = false; }

void CalendarManager::SetCellsize() {
    const engine::Vector2 screen = ScreenPixels::Current();
    // A screen without area would make the ratio below a division by zero; the cells keep the size
    // they had.
    if (!ScreenPixels::HasArea(screen)) return;
    safeRatio = screen.y / screen.x;
    // The height is the ratio times 81 less 74, with the ratio held at 1.7778 or more: a 16:9
    // screen gives about 70, a 2:1 screen 88.
    if (engine::GridLayoutGroup* grid = layoutGroup.Get())
        grid->SetCellSize({kCellWidth, std::max(safeRatio, kShortestRatio) * 81 - 74});
}

// Has to come before any refresh in a callback, as the refreshes read currentTime and would
// otherwise draw the position just left.
void CalendarManager::FollowGrid(const MonthCalendar::TimeObj& time) {
    currentTime = time;
    eventManager()->SelectCalendar(time.year, time.month, time.day);
}

// The order matters. RefreshPlayableDay uses playableMonth and has the last word on the play
// button, so it follows RefreshPlayableMonth. RefreshEvent opens and closes the cells before the
// pictures load, because LoadSnapshot passes over a cell that is not open.
void CalendarManager::RefreshCalendar() {
    RefreshPlayableMonth();
    RefreshPlayableDay();
    RefreshNavigation();
    RefreshEvent();
    RemoveAllSnapshots();
    LoadAllSnapshots();
}

void CalendarManager::RefreshPlayableMonth() {
    if (const CalendarLevels* month = currentCalendar()) {
        // A record alone does not make the month playable: its name must also stand in the stored
        // summary, which is read again on each refresh.
        dailySummary = UserData::LoadListString("EventInfo_Daily_Summary");
        playableMonth = std::find(dailySummary.begin(), dailySummary.end(), month->name) != dailySummary.end();
    } else {
        playableMonth = false;
    }
    SetPlayable(playableMonth);
}

void CalendarManager::RefreshPlayableDay() {
    // Day 0 (a month with no day up to today to go to) is no day at all: nothing is selected to play.
    const bool dayShown = currentTime.day >= 1 && currentTime.day <= currentTime.totalDays;
    playableDay = playableMonth && dayShown && IsBeforeToday(currentTime.year, currentTime.month, currentTime.day);
    SetPlayable(playableDay);
}

void CalendarManager::RefreshNavigation() { SetNavigation(ExistsPrevMonth(), ExistsNextMonth()); }

void CalendarManager::RefreshEvent() {
    MonthCalendar* grid = mirraCalendar.Get();
    if (!grid) return;
    const bool stored = currentCalendar() != nullptr;
    for (int day = 1; day <= currentTime.totalDays; ++day) {
        SlotSetter* cell = nullptr;
        // Cells are counted from 1 here: with a dayOffset of 3, day 1 is cell 4, held at entry 3
        // of the list.
        const int n = day + currentTime.dayOffset;
        if (n >= 1 && n <= static_cast<int>(grid->slotSetterList.size())) cell = grid->slotSetterList[static_cast<std::size_t>(n - 1)].Get();
        if (!cell) continue;
        if (stored && IsBeforeToday(currentTime.year, currentTime.month, day)) {
            if (day == currentTime.day) cell->Select();
            else cell->Activate();
        } else {
            cell->Deactivate();
        }
    }
}

// Looks one month back and no further, so a gap in the records ends the way: from 2024-3, a
// missing 2024-2 hides the arrow even if 2024-1 is stored.
bool CalendarManager::ExistsPrevMonth() const {
    int year = currentTime.year, month = currentTime.month;
    PreviousMonthOf(year, month);
    return eventManager()->GetCalendar(year, month) != nullptr;
}

bool CalendarManager::ExistsNextMonth() const {
    int year = currentTime.year, month = currentTime.month;
    NextMonthOf(year, month);
    return eventManager()->GetCalendar(year, month) != nullptr;
}

void CalendarManager::CalendarReset() {
    if (!stayCurrent) {
        if (MonthCalendar* grid = mirraCalendar.Get()) grid->evtListener_GoToNowday();
        // Back on the last page to stand on today's month: a placing, not a step to the month after.
        placing = true;
        if (DragSnapper* pager = dragSnapper.Get()) pager->JumpTo(pager->itemCount() - 1);
        placing = false;
    }
    // This holds for a month that was kept as well: once the day just played is cleared, the
    // selection moves on.
    if (const CalendarLevels* month = currentCalendar(); month && month->GetCleared(currentTime.day)) MoveToLatestDay_NonCleared();
    // When the month was kept, RefreshCalendar need not have run, so a day cleared since the last
    // showing gets its picture here.
    RemoveAllSnapshots();
    LoadAllSnapshots();
    stayCurrent = false;
}

void CalendarManager::MoveToLatestDay_NonCleared() {
    int day = GetLatestDay_NonCleared();
    // With all playable days cleared the latest of them is chosen; 0 reaches the grid only when
    // neither search finds a day.
    if (day == 0) day = GetLatestDay_Playable();
    if (MonthCalendar* grid = mirraCalendar.Get()) grid->evtListener_GoToDay(day);
}

int CalendarManager::GetLatestDay_NonCleared() const {
    const CalendarLevels* month = currentCalendar();
    if (!month) return 0;
    // Counting down makes the first match the latest: if days 9 and 10 are cleared, day 8 is not
    // and later days are still to come, the answer is 8. A day past the end of a short clear list
    // counts as not cleared.
    for (int day = currentTime.totalDays; day >= 1; --day)
        if (IsBeforeToday(currentTime.year, currentTime.month, day) && !month->GetCleared(day)) return day;
    return 0;
}

int CalendarManager::GetLatestDay_Playable() const {
    for (int day = currentTime.totalDays; day >= 1; --day)
        if (IsBeforeToday(currentTime.year, currentTime.month, day)) return day;
    return 0;
}

// A new day in the same month changes neither arrows nor pictures, so only the play button is
// worked out again.
void CalendarManager::OnDayUpdated(MonthCalendar::TimeObj time) {
    FollowGrid(time);
    RefreshPlayableDay();
}

void CalendarManager::OnMonthUpdated(MonthCalendar::TimeObj time) {
    FollowGrid(time);
    RefreshCalendar();
    MoveToLatestDay_NonCleared();
}

// Unlike a change of month, this keeps the day the grid reports; CalendarReset decides afterwards
// whether to move on from it.
void CalendarManager::OnBackHome(MonthCalendar::TimeObj time) {
    FollowGrid(time);
    RefreshCalendar();
}

void CalendarManager::OnSnapStart(int newTarget) {
    MonthCalendar* grid = mirraCalendar.Get();
    if (!grid || placing) return;
    // The direction comes from the page of the last completed snap: with scrollTarget 2, a snap to
    // 1 asks for the month before and a snap to 3 for the month after. A snap to the same page
    // changes nothing.
    if (newTarget < scrollTarget && ExistsPrevMonth()) grid->evtListener_PreviousMonth();
    else if (newTarget > scrollTarget && ExistsNextMonth()) grid->evtListener_NextMonth();
}

// It does not look at placing, so a snap completed by the screen's own jump counts too, and the
// next drag is compared with the page the pager stands on.
void CalendarManager::OnSnapComplete(int newTarget) { scrollTarget = newTarget; }

void CalendarManager::OnClick_PrevMonth() {
    if (!ExistsPrevMonth()) return;
    if (DragSnapper* pager = dragSnapper.Get()) pager->PreviousSnap();
}

void CalendarManager::OnClick_NextMonth() {
    if (!ExistsNextMonth()) return;
    if (DragSnapper* pager = dragSnapper.Get()) pager->NextSnap();
}

void CalendarManager::OnClickDebug_ClearCalendar() {
    if (!gameObject()->activeInHierarchy()) return;
    EventManager& events = *eventManager();
    Debug::Log("<color=yellow>[Debug] Calendar Clear : {0}-{1}-{2}</color>", events.selectedYear, events.selectedMonth, events.selectedDay);
    GameManager& game = *gameManager();
    const int level = events.GetSelectedCalandarLevel();
    // With no level for the selected date the game keeps the level it had.
    if (level > 0) game.level = level;
    game.SetEventClear();
    RefreshCalendar();
    // Serves a month completed while the screen is already up, when OnEnable does not run to show
    // the trophy.
    if (showReward) StartCoroutine(Co_ShowRewardPopup());
}

void CalendarManager::RefreshSnapshot() {
    RemoveAllSnapshots();
    LoadAllSnapshots();
}

void CalendarManager::SetPlayable(bool shown) { Show(playButton, shown); }

void CalendarManager::SetNavigation(bool prev, bool next) {
    SetPrevButton(prev);
    SetNextButton(next);
}

void CalendarManager::SetPrevButton(bool shown) { Show(prevButton, shown); }
void CalendarManager::SetNextButton(bool shown) { Show(nextButton, shown); }

void CalendarManager::RemoveAllSnapshots() {
    if (MonthCalendar* grid = mirraCalendar.Get())
        for (const engine::Ref<SlotSetter>& cell : grid->slotSetterList)
            if (SlotSetter* slot = cell.Get()) slot->RemoveSnapshot(snapshotDefault);
}

void CalendarManager::LoadAllSnapshots() {
    const CalendarLevels* month = currentCalendar();
    if (!month) return;
    // The clear list and the level list can differ in length, so this loop is bound by the first
    // and LoadSnapshot checks the second itself.
    for (std::size_t i = 0; i < month->clearList.size(); ++i)
        if (month->clearList[i] > 0) LoadSnapshot(static_cast<int>(i));
}

void CalendarManager::LoadSnapshot(int dayIndex) {
    MonthCalendar* grid = mirraCalendar.Get();
    const CalendarLevels* month = currentCalendar();
    if (!grid || !month || dayIndex < 0 || static_cast<std::size_t>(dayIndex) >= month->levelList.size()) return;
    // The day index already counts from 0, so adding the offset gives the list entry directly:
    // with an offset of 3, index 0 is entry 3.
    const int cellIndex = dayIndex + currentTime.dayOffset;
    if (cellIndex < 0 || cellIndex >= static_cast<int>(grid->slotSetterList.size())) return;
    SlotSetter* cell = grid->slotSetterList[static_cast<std::size_t>(cellIndex)].Get();
    // A cleared day shows its picture only while its cell is open to tap.
    if (cell && cell->isActivated) cell->LoadSnapshot(month->levelList[static_cast<std::size_t>(dayIndex)]);
}

engine::Routine CalendarManager::Co_ShowRewardPopup() {
    // The flag drops before the wait, not after it, so hiding and showing the screen during the
    // delay starts no second popup.
    showReward = false;
    co_await waitDelay;
    UIManager& ui = *UIManager::Instance();
    ui.currentWindow.clear();
    ui.OpenWindow(GlobalDefine::window_complete_trophy);
    popupList()->OpenPopup_Fullscreen(popupList()->fullscreen_Trophy);
}
