/*
 * Keeps the calendar months in user data and installs them in the event manager. A summary list
 * holds the month names, and each month has two more lists, its levels and its clear flags, under
 * keys made from its year and month. CreateEvent and LoadEvent both gather three parallel lists
 * and hand them to StartEvent, which builds the months and selects today. Levels are written when
 * a month is made; SaveEvent rewrites only the clear flags.
 */
#include "meta/EventItem_Calendar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "meta/CalendarLevels.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"

namespace {

constexpr int kReserveDays = 30;

std::string LevelKey(int year, int month) { return Format(EventDefine::key_eventInfo_Daily_Level, year, month); }
std::string ClearKey(int year, int month) { return Format(EventDefine::key_eventInfo_Daily_Clear, year, month); }

// A month's new level and clear lists, stored, its levels reserved.
void CreateMonth(int year, int month, int days, std::vector<int>& levels, std::vector<int>& clears) {
    levels = RandomManager::Instance()->GetRandomLevelList(days, EventDefine::Daily_LevelCount_Pixel);
    UserData::Instance()->SaveUsedInfo_Level(levels, kReserveDays);
    // Sized by the days and not by the levels drawn, so each day has a flag even if the draw
    // returns fewer levels.
    clears.assign(static_cast<std::size_t>(days), 0);
    UserData::SaveList(LevelKey(year, month), levels);
    UserData::SaveList(ClearKey(year, month), clears);
}

bool IsMonthName(const std::string& name) {
    const int year = EventManager::GetYear(name), month = EventManager::GetMonth(name);
    return name.size() == 6 && year > 0 && month >= 1 && month <= 12;
}

}  // namespace

// Starts the calendar with this one month: the summary is overwritten, so names stored before are
// no longer listed, while other months' level and clear lists stay untouched.
void EventItem_Calendar::CreateEvent(int year, int month, int days) {
    std::vector<std::vector<int>> levels(1), clears(1);
    CreateMonth(year, month, days, levels[0], clears[0]);
    const std::vector<std::string> months{CalendarLevels::NameOf(year, month)};
    UserData::SaveList(EventDefine::key_eventInfo_Daily_Summary, months);
    StartEvent(months, levels, clears);
}

void EventItem_Calendar::LoadEvent(std::vector<std::string> monthList) {
    const engine::DateTime now = engine::Engine::Current().clock().LocalNow();
    const std::string current = CalendarLevels::NameOf(now.year, now.month);
    // A name that is no month is left out: it has no lists to read.
    const auto stray = std::remove_if(monthList.begin(), monthList.end(), [](const std::string& name) {
        if (IsMonthName(name)) return false;
        Debug::LogWarning("\"{0}\" is no calendar month; left out", name);
        return true;
    });
    monthList.erase(stray, monthList.end());
    std::vector<std::vector<int>> levels, clears;
    if (std::find(monthList.begin(), monthList.end(), current) == monthList.end()) {
        // Goes in at the front to keep the newest month first; its lists are added as the first
        // entries below, so index 0 means the same month in all three.
        monthList.insert(monthList.begin(), current);
        levels.emplace_back();
        clears.emplace_back();
        CreateMonth(now.year, now.month, engine::DateTime::DaysInMonth(now.year, now.month), levels.back(), clears.back());
        // The summary is rewritten only when a month is added, so a name left out above stays
        // stored until then.
        UserData::SaveList(EventDefine::key_eventInfo_Daily_Summary, monthList);
    }
    // Skips the month just made: after an insert levels.size() is 1 and reading begins at index 1,
    // otherwise it is 0 and every month is read.
    for (std::size_t i = levels.size(); i < monthList.size(); ++i) {
        const int year = EventManager::GetYear(monthList[i]), month = EventManager::GetMonth(monthList[i]);
        levels.push_back(UserData::LoadListInt(LevelKey(year, month)));
        clears.push_back(UserData::LoadListInt(ClearKey(year, month)));
    }
    StartEvent(monthList, levels, clears);
}

void EventItem_Calendar::StartEvent(const std::vector<std::string>& monthList, const std::vector<std::vector<int>>& levelLists,
                                    const std::vector<std::vector<int>>& clearLists) {
    EventManager& events = *eventManager();
    std::vector<CalendarLevels> months;
    // Stops at the shortest of the three lists, so a month without both of its lists is not built.
    for (std::size_t i = 0; i < monthList.size() && i < levelLists.size() && i < clearLists.size(); ++i) {
        const int year = EventManager::GetYear(monthList[i]), month = EventManager::GetMonth(monthList[i]);
        months.emplace_back(year, month, engine::DateTime::DaysInMonth(year, month), levelLists[i], clearLists[i]);
    }
    events.calendarLevels = std::move(months);
    events.SelectCalendar(engine::Engine::Current().clock().LocalNow());
}

void EventItem_Calendar::SaveEvent(const CalendarLevels& month) { UserData::SaveList(ClearKey(month.year, month.month), month.clearList); }
