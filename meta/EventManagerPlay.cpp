// The play buttons of the events, the booking ticket every level start takes, and the way back to the main
// screen after a level.
#include <algorithm>

#include "engine/ui/Toggle.h"
#include "foundation/Debug.h"
#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "meta/EventManager.h"
#include "meta/GoalsSetter.h"
#include "ui/ToggleController.h"

namespace {

// Index into the footer's toggles, counted from 0, so the footer needs at least two toggles for
// ShowCalendarTab to act.
constexpr std::size_t kCalendarTab = 1;

// The play buttons ask this first, because the levels and records they use come from the user
// data.
bool Loaded() { return UserData::Instance()->loadComplete; }

// A missing footer, too few toggles or an empty slot leaves the tabs as they are.
void ShowCalendarTab(const engine::Ref<ToggleController>& footer) {
    ToggleController* tabs = footer.Get();
    if (!tabs || tabs->_togglesArray.size() <= kCalendarTab) return;
    if (engine::Toggle* toggle = tabs->_togglesArray[kCalendarTab].Get()) toggle->SetIsOn(true);
}

}  // namespace

// The shortcut flag set by OnClick_Play_Daily is used up here, so the calendar tab is shown once
// per shortcut and not after later levels. The flag is independent of the mode change that
// follows.
void EventManager::OnBackToMain() {
    if (isDailyChallengeShortcut) {
        ShowCalendarTab(footerToggle);
        isDailyChallengeShortcut = false;
    }
    GameMode& mode = *GameMode::Instance();
    // Daily and Secret are modes for a single level, so they fall back to the mode they belong to;
    // the other types stay unchanged.
    if (mode.currentType == GameType::Daily) mode.ChangeMode(GameType::Calendar);
    else if (mode.currentType == GameType::Secret) mode.ChangeMode(GameType::Normal);
    if (GoalsSetter* goals = mainGoalsSetter.Get()) goals->RefreshButtons();
}

// The day must be selected before the month is looked up, as GetSelectedCalendar goes by the
// selection. A month that is not stored only costs a warning and a cached percent of 0: the level
// comes from the daily record, so the game still starts.
void EventManager::OnClick_Play_Daily() {
    if (!Loaded()) return;
    if (eventInfo_Daily.cleared) {
        ShowCalendarTab(footerToggle);
        return;
    }
    // The challenge's own day: after midnight with the app left open the record on screen is still
    // yesterday's, and its level and its booking belong to yesterday.
    SelectCalendar(eventInfo_Daily.year, eventInfo_Daily.month, eventInfo_Daily.day);
    isDailyChallengeShortcut = true;
    const CalendarLevels* month = GetSelectedCalendar();
    if (!month) Debug::LogWarning("The daily challenge's month {0} is not stored", CalendarLevels::NameOf(selectedYear, selectedMonth));
    cachedCalenderPercent = month ? month->clearPercent : 0;
    GameMode::Instance()->ChangeMode(GameType::Daily);
    TutorialManager::Instance()->CheckTutorialAndPlayGame(eventInfo_Daily.level);
}

// Plays the day selected beforehand. The mode changes only if that day is the daily challenge; for
// another day the current mode is kept.
void EventManager::OnClick_Play_Calendar() {
    if (!Loaded()) return;
    const int level = GetSelectedCalandarLevel();
    if (level <= 0) return;
    if (isDailyChallenge()) GameMode::Instance()->ChangeMode(GameType::Daily);
    const CalendarLevels* month = GetSelectedCalendar();
    // Taken before the level starts, so it holds the month's percent without this level's result.
    cachedCalenderPercent = month ? month->clearPercent : 0;
    TutorialManager::Instance()->CheckTutorialAndPlayGame(level);
}

// Refuses a page or piece outside the stored plates, which also covers the -1 that
// FirstOpenJigsawPiece returns. The piece has to be selected before the level starts, because
// TakeLevelBooking copies it from the pending fields.
void EventManager::PlayJigsawPiece(int page, int piece) {
    if (!Loaded() || currentEvent != SpecialEventType::JIGSAW_PUZZLE) return;
    if (page < 0 || static_cast<std::size_t>(page) >= eventInfo_Jigsaw.jigsawPlate.size()) return;
    const JigsawPlate& plate = eventInfo_Jigsaw.jigsawPlate[static_cast<std::size_t>(page)];
    if (piece < 0 || static_cast<std::size_t>(piece) >= plate.levelList.size()) return;
    GameMode::Instance()->ChangeMode(GameType::Jigsaw);
    SelectJigsawPiece(page, piece);
    TutorialManager::Instance()->CheckTutorialAndPlayGame(plate.levelList[static_cast<std::size_t>(piece)]);
}

// The choice lasts only until the next TakeLevelBooking, which sets both fields back to -1.
void EventManager::SelectJigsawPiece(int page, int piece) {
    pendingJigsawPage = page;
    pendingJigsawPiece = piece;
}

// A flag of 0 marks an open piece: flags 1, 1, 0, 1 give 2. The result is -1 for a page out of
// range and for a picture with no open piece.
int EventManager::FirstOpenJigsawPiece(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= eventInfo_Jigsaw.jigsawPlate.size()) return -1;
    const std::vector<int>& flags = eventInfo_Jigsaw.jigsawPlate[static_cast<std::size_t>(page)].clearList;
    const auto open = std::find(flags.begin(), flags.end(), 0);
    return open == flags.end() ? -1 : static_cast<int>(open - flags.begin());
}

void EventManager::OnClick_Play_Jigsaw() {
    // The pictures open one after the other: the first picture not yet whole is the one in play.
    const auto& plates = eventInfo_Jigsaw.jigsawPlate;
    // With the first two pictures cleared this finds page 2. The load and event checks are left to
    // PlayJigsawPiece.
    const auto open = std::find_if(plates.begin(), plates.end(), [](const JigsawPlate& p) { return !p.cleared; });
    if (open == plates.end()) return;
    const int page = static_cast<int>(open - plates.begin());
    PlayJigsawPiece(page, FirstOpenJigsawPiece(page));
}

void EventManager::OnClick_Play_Adventure() {
    if (!Loaded() || currentEvent != SpecialEventType::ADVENTURE || eventInfo_Adventure.cleared) return;
    // The step counts from 1 and the list from 0, so step 3 plays levelList[2]. A step of 0 or one
    // past the list starts nothing.
    const int step = eventInfo_Adventure.RefreshCurrentLevel();
    if (step < 1 || static_cast<std::size_t>(step) > eventInfo_Adventure.levelList.size()) return;
    GameMode::Instance()->ChangeMode(GameType::Adventure);
    TutorialManager::Instance()->CheckTutorialAndPlayGame(eventInfo_Adventure.levelList[static_cast<std::size_t>(step - 1)]);
}

// Freezes what a level is started for: the selected day, the mode, and the start times that tell
// one run of an event from the next. Later changes to the selection or the events do not reach the
// booking.
void EventManager::TakeLevelBooking() {
    LevelBooking booking;
    booking.taken = true;
    booking.type = GameMode::Instance()->currentType;
    booking.year = selectedYear;
    booking.month = selectedMonth;
    booking.day = selectedDay;
    booking.dailyChallenge = isDailyChallenge();
    booking.goalsStart = eventInfo_Goals.startTime;
    booking.dailyStart = eventInfo_Daily.startTime;
    booking.secretStart = eventInfo_Secret.startTime;
    booking.special = currentEvent;
    if (currentEvent == SpecialEventType::JIGSAW_PUZZLE) booking.specialStart = eventInfo_Jigsaw.startTime;
    if (currentEvent == SpecialEventType::ADVENTURE) {
        booking.specialStart = eventInfo_Adventure.startTime;
        booking.adventureStep = eventInfo_Adventure.RefreshCurrentLevel();
    }
    // The type decides, not the running event: a Normal level started during a jigsaw event books
    // no piece.
    if (booking.type == GameType::Jigsaw) {
        booking.jigsawPage = pendingJigsawPage;
        booking.jigsawPiece = pendingJigsawPiece;
    }
    // Cleared for each type of level, so a piece chosen earlier cannot end up in the booking of a
    // later one.
    pendingJigsawPage = pendingJigsawPiece = -1;
    // Assigned as a whole from a fresh object, so no field of the previous booking survives.
    levelBooking = booking;
}
