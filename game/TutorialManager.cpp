#include "game/TutorialManager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/Debug.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "meta/EventManager.h"
#include "ui/MainButtonManager.h"
#include "ui/UIManager.h"

namespace {

// The play counts of a run at which the player is asked for a rating instead of playing.
constexpr int kRatingPlayCounts[] = {10, 20, 30, 40};

// The selected day's stored month, or none when it is not stored or its lists end before the day (a short
// list is no month the day can be read from).
CalendarLevels* SelectedMonthHoldingDay(EventManager& events) {
    CalendarLevels* month = events.GetSelectedCalendar();
    if (!month) return nullptr;
    const auto day = static_cast<std::size_t>(std::max(events.selectedDay, 0));
    if (day < 1 || day > month->levelList.size() || day > month->clearList.size()) {
        Debug::LogWarning("{0} holds no day {1}", month->name, events.selectedDay);
        return nullptr;
    }
    return month;
}

}  // namespace

void TutorialManager::CheckTutorialAndPlayGame(int level) {
    if (!TutorialCleared()) {
        const GameType type = GameMode::Instance()->currentType;
        if (type == GameType::Calendar || type == GameType::Daily) {
            // A day already won replays its own level; a month that cannot be found leaves the level as asked.
            EventManager& events = *EventManager::Instance();
            const CalendarLevels* month = SelectedMonthHoldingDay(events);
            if (month && !month->GetCleared(events.selectedDay)) level = GetNextTutorialLevel();
        } else {
            level = GetNextTutorialLevel();
        }
    }
    PlayGame(level);
}

void TutorialManager::PlayGame(int level) {
    if (!UserData::LoadData("RATE_US", false)) {
        GameManager& gameManager = *GameManager::Instance();
        if (std::ranges::find(kRatingPlayCounts, gameManager.playCount) != std::end(kRatingPlayCounts)) {
            // The count moves on, so the next tap plays.
            ++gameManager.playCount;
            MainButtonManager::Instance()->OpenPopup_RateUs();
            return;
        }
    }
    RealPlay(level);
}

void TutorialManager::RealPlay(int level) {
    // The level's clear is booked into what it is started for now.
    EventManager::Instance()->TakeLevelBooking();
    GameManager* game = GameManager::Instance();
    game->level = level;
    UIManager* ui = UIManager::Instance();
    ui->currentWindow.clear();
    game->GameStart();
    ui->TimePause(false);
}

bool TutorialManager::TutorialCleared() const { return UserData::LoadCount("CLEAR_LEVEL") >= tutorialCount; }

int TutorialManager::GetNextTutorialLevel() const {
    const int next = SaturatingAdd(UserData::LoadCount("CLEAR_LEVEL"), 1);
    // Past the last level there is nothing to play: the last level is played again.
    const int levelCount = GameManager::Instance()->levelCount;
    return levelCount > 0 ? std::min(next, levelCount) : next;
}

void TutorialManager::OverrideCalendarLevel(int level) {
    EventManager& events = *EventManager::Instance();
    CalendarLevels* month = SelectedMonthHoldingDay(events);
    if (!month || month->GetCleared(events.selectedDay)) return;
    const auto index = static_cast<std::size_t>(events.selectedDay - 1);
    Debug::Log("{0}[{1}] {2} -> {3}", month->name, index, month->levelList[index], level);
    month->levelList[index] = level;
    UserData::SaveList(Format(EventDefine::key_eventInfo_Daily_Level, month->year, month->month), month->levelList);
}

void TutorialManager::OverrideDailyLevel(int level) {
    EventManager& events = *EventManager::Instance();
    EventInfo_Daily& daily = events.eventInfo_Daily;
    if (!events.eventItem_Daily) {
        Debug::LogWarning("No daily challenge stored");
        return;
    }
    if (daily.cleared) return;
    Debug::Log("{0} -> {1}", daily.level, level);
    daily.level = level;
    events.SaveEventInfo_Daily();
}
