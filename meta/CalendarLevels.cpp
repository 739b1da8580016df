/*
 * Keeps a month's clear count and share in step with its day flags. The constructor and SetClear
 * both end in CalculateClearPercent, so code that writes clearList directly has to call it as
 * well.
 */
#include "meta/CalendarLevels.h"

#include <algorithm>

#include "foundation/EventDefine.h"
#include "foundation/Format.h"

namespace {

// Without the lower bound day 0 would pass the size test and lead to entry -1.
bool HoldsDay(const std::vector<int>& list, int day) { return day >= 1 && static_cast<std::size_t>(day) <= list.size(); }

}  // namespace

CalendarLevels::CalendarLevels(int year, int month, int days, std::vector<int> levelList, std::vector<int> clearList)
    : name(NameOf(year, month)), year(year), month(month), days(days), levelList(std::move(levelList)), clearList(std::move(clearList)),
      countInverse(days > 0 ? 1.0f / static_cast<float>(days) : 0.0f) {
    CalculateClearPercent();
}

std::string CalendarLevels::NameOf(int year, int month) { return Format(EventDefine::formatDailySummary, year, month); }

void CalendarLevels::CalculateClearPercent() {
    // Only the month's own days count: flags past its end are no days of it.
    const auto end = clearList.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(clearList.size()), std::max(days, 0));
    clearCount = static_cast<int>(std::count(clearList.begin(), end, 1));
    // The product with a rounded 1 / days can miss 1 by a hair, while IsComplete compares with
    // exactly 1, so a full month is set outright.
    clearPercent = days > 0 && clearCount == days ? 1.0f : countInverse * static_cast<float>(clearCount);
}

void CalendarLevels::SetClear(int day) {
    if (!HoldsDay(clearList, day) || day > days) return;
    clearList[static_cast<std::size_t>(day - 1)] = 1;
    CalculateClearPercent();
}

int CalendarLevels::GetLevelNumber(int day) const { return HoldsDay(levelList, day) ? levelList[static_cast<std::size_t>(day - 1)] : 0; }

bool CalendarLevels::GetCleared(int day) const { return HoldsDay(clearList, day) && clearList[static_cast<std::size_t>(day - 1)] == 1; }
