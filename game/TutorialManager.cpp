#include "game/TutorialManager.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Debug.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "ui/MainButtonManager.h"
#include "ui/UIManager.h"

namespace {

// The play counts of a run at which the player is asked for a rating instead of playing.
constexpr int kRatingPlayCounts[] = {10, 20, 30, 40};

// The stored daily challenge: start, end, level, cleared flag.
constexpr std::size_t kDailyLevel = 2;
constexpr std::size_t kDailyCleared = 3;
constexpr std::size_t kDailyLength = 4;

// The selected day of a stored calendar month.
struct CalendarDay {
    CalendarDate date;
    std::string monthName;    // "yyyyMM"
    std::vector<int> levels;  // the month's level list, one per day
    std::size_t index = 0;    // the day's place in the lists
    bool cleared = false;
};

// The selected day in its stored month, or none when no date is selected, the month is not stored, or
// its lists end before the day (a short list is no month the day can be read from).
std::optional<CalendarDay> LoadSelectedCalendarDay(const TutorialHooks& hooks) {
    CalendarDay day;
    day.date = hooks.eventManagerSelectedDate();
    const CalendarDate& date = day.date;
    if (date.year == 0 || date.day < 1) return std::nullopt;
    day.monthName = Format(EventDefine::formatDailySummary, date.year, date.month);
    const std::vector<std::string> months = UserData::LoadListString(EventDefine::key_eventInfo_Daily_Summary);
    if (std::find(months.begin(), months.end(), day.monthName) == months.end()) return std::nullopt;
    day.levels = UserData::LoadListInt(Format(EventDefine::key_eventInfo_Daily_Level, date.year, date.month));
    const std::vector<int> clears = UserData::LoadListInt(Format(EventDefine::key_eventInfo_Daily_Clear, date.year, date.month));
    day.index = static_cast<std::size_t>(date.day - 1);
    if (day.index >= day.levels.size() || day.index >= clears.size()) {
        Debug::LogWarning("{0} holds no day {1}", day.monthName, date.day);
        return std::nullopt;
    }
    day.cleared = clears[day.index] == 1;
    return day;
}

bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

}  // namespace

void TutorialManager::CheckTutorialAndPlayGame(int level) {
    if (!TutorialCleared()) {
        const GameType type = GameMode::Instance()->currentType;
        if (type == GameType::Calendar || type == GameType::Daily) {
            // A day already won replays its own level; a month that cannot be found leaves the level as asked.
            const std::optional<CalendarDay> day = LoadSelectedCalendarDay(hooks);
            if (day && !day->cleared) level = GetNextTutorialLevel();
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
    std::optional<CalendarDay> day = LoadSelectedCalendarDay(hooks);
    if (!day || day->cleared) return;
    Debug::Log("{0}[{1}] {2} -> {3}", day->monthName, day->index, day->levels[day->index], level);
    day->levels[day->index] = level;
    UserData::SaveList(Format(EventDefine::key_eventInfo_Daily_Level, day->date.year, day->date.month), day->levels);
    hooks.eventManagerSetCalendarLevel(day->date, level);
}

void TutorialManager::OverrideDailyLevel(int level) {
    std::vector<std::string> daily = UserData::LoadListString(EventDefine::key_eventInfo_Daily);
    int oldLevel = 0;
    int cleared = 0;
    // A record shorter than its stored form, or with an unreadable level or flag, is no daily challenge.
    if (daily.size() < kDailyLength || !ParseInt(daily[kDailyLevel], oldLevel) || !ParseInt(daily[kDailyCleared], cleared)) {
        Debug::LogWarning("No daily challenge stored");
        return;
    }
    if (cleared > 0) return;
    Debug::Log("{0} -> {1}", oldLevel, level);
    daily[kDailyLevel] = std::to_string(level);
    UserData::SaveList(EventDefine::key_eventInfo_Daily, daily);
    hooks.eventManagerSetDailyLevel(level);
}
