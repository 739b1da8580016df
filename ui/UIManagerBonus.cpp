// The three timed bonuses' countdowns: the time spent away comes off at every start and return, the tick
// once a second of real time counts them down and stores them, starts today's free coins anew on a new day,
// writes the main screen's labels and badges and stores the last-seen moment.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DateTicks.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "meta/EventTime.h"
#include "ui/LanguageManager.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view kDailyBonusKey = "DAILY_BONUS_TIME_COUNT";
constexpr std::string_view kLuckySpinKey = "FORTUNE_WHEEL_TIME_COUNT";
constexpr std::string_view kLastSeenKey = "sysString";
// What a first start reads as the last-seen moment: 24 November 2016, 15:51:15 UTC, so both bonuses are
// available at once.
constexpr int64_t kLastSeenDefault = -8587216042098720441;

// String-table rows of the labels at 0.
constexpr int kTextDailyBonusReady = 1;  // "Collect!"
constexpr int kTextLuckySpinReady = 3;   // "Spin!"
constexpr int kTextFreeCoinReady = 49;   // "Free!"
constexpr int kTextTimeLeft = 17;        // "Next bonus in"

engine::Clock& TheClock() { return engine::Engine::Current().clock(); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

std::string ReadyText(int textIndex) { return LanguageManager::Instance()->GetText(textIndex); }

std::string TwoDigits(int64_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

// The UTC ticks of the last-seen moment; a stored text that is no date value reads as the default.
int64_t LastSeenUtcTicks(int64_t utcOffset) {
    const int64_t stored = UserData::LoadData(kLastSeenKey, kLastSeenDefault);
    if (const std::optional<int64_t> ticks = DateTicks::UtcTicks(stored, utcOffset)) return *ticks;
    Debug::LogWarning("The last-seen moment {0} names no date: read as {1}", stored, kLastSeenDefault);
    return *DateTicks::UtcTicks(kLastSeenDefault, utcOffset);
}

void StoreLastSeen(const engine::DateTime& now, int64_t utcOffset) {
    UserData::SaveData(kLastSeenKey, DateTicks::ToLocalBinary(now, utcOffset));
}

// Seconds to the next local midnight.
int64_t SecondsToMidnight(const engine::DateTime& now) {
    return std::max<int64_t>(0, static_cast<int64_t>(now.Date().AddDays(1).SecondsSince(now)));
}

}  // namespace

int UIManager::ClampCountdown(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string UIManager::TimeText(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 - hours * 60;
    return Format("{0}:{1}:{2}", TwoDigits(hours), TwoDigits(minutes), TwoDigits(seconds % 60));
}

std::string UIManager::RemainTimeText(int64_t seconds) {
    return Format("{0} {1}", LanguageManager::Instance()->GetText(kTextTimeLeft), TimeText(seconds));
}

void UIManager::CheckCountTime() {
    engine::Clock& clock = TheClock();
    const int64_t offset = clock.UtcOffsetSeconds();
    const engine::DateTime now = clock.LocalNow();
    // Whole seconds, the fraction dropped; negative when the device's clock was moved back.
    const int64_t away = (DateTicks::Of(now) - offset * DateTicks::kPerSecond - LastSeenUtcTicks(offset)) / DateTicks::kPerSecond;
    Debug::Log("Time away : {0} s", away);
    dailyBonusTimeCount = ClampCountdown(int64_t{UserData::LoadData(kDailyBonusKey, 0)} - away);
    luckySpinTimeCount = ClampCountdown(int64_t{UserData::LoadData(kLuckySpinKey, 0)} - away);
    StoreCountdowns();
    // The time away is taken once: a return before the next tick finds none left to take.
    StoreLastSeen(now, offset);
}

void UIManager::TimeCount() {
    // The events' timer ticks first: an event that ends now is started again before the labels are written.
    EventTime::Instance()->EventTimeCount();
    dailyBonusTimeCount = ClampCountdown(std::max<int64_t>(0, int64_t{dailyBonusTimeCount} - 1));
    luckySpinTimeCount = ClampCountdown(std::max<int64_t>(0, int64_t{luckySpinTimeCount} - 1));
    StoreCountdowns();
    engine::Clock& clock = TheClock();
    const engine::DateTime now = clock.LocalNow();
    currentDate = now;
    RefreshFreeCoinDay(now);
    RefreshBonusLabels(now);
    RefreshBonusBadges();
    StoreLastSeen(now, clock.UtcOffsetSeconds());
}

void UIManager::ZeroCountdowns() {
    dailyBonusTimeCount = 0;
    luckySpinTimeCount = 0;
    StoreCountdowns();
    RefreshBonusBadges();
}

void UIManager::StoreCountdowns() const {
    UserData::SaveData(kDailyBonusKey, dailyBonusTimeCount);
    UserData::SaveData(kLuckySpinKey, luckySpinTimeCount);
}

void UIManager::RefreshFreeCoinDay(const engine::DateTime& now) {
    freeCoinCount = UserData::LoadData("FREE_COIN", 0);
    // The count belongs to a day of the month: any other day starts it again.
    if (UserData::LoadData("FREE_COIN_DAY", 0) == now.day) return;
    UserData::SaveData("FREE_COIN_DAY", now.day);
    freeCoinCount = 0;
    UserData::SaveData("FREE_COIN", 0);
}

void UIManager::RefreshBonusLabels(const engine::DateTime& now) {
    if (dailyBonusTimeCountLabel)
        SetText(dailyBonusTimeCountLabel, dailyBonusTimeCount > 0 ? TimeText(dailyBonusTimeCount) : ReadyText(kTextDailyBonusReady));
    if (luckySpinTimeCountLabel)
        SetText(luckySpinTimeCountLabel, luckySpinTimeCount > 0 ? TimeText(luckySpinTimeCount) : ReadyText(kTextLuckySpinReady));
    const int limit = GlobalDefine::freeCountLimit;
    freeCoinTimeCount = freeCoinCount < limit ? 0 : ClampCountdown(SecondsToMidnight(now));
    if (freeCoinTimeCountLabel)
        SetText(freeCoinTimeCountLabel, freeCoinCount < limit ? ReadyText(kTextFreeCoinReady) : TimeText(freeCoinTimeCount));
    SetText(freeCoinCountLabel, Format("{0}/{1}", freeCoinCount, limit));
    if (engine::Image* gauge = freeCoinGauge.Get()) gauge->fillAmount = std::clamp(freeCoinCount * 0.2f, 0.f, 1.f);
}

void UIManager::RefreshBonusBadges() {
    const bool canGet[3] = {dailyBonusTimeCount <= 0, luckySpinTimeCount <= 0, freeCoinCount < GlobalDefine::freeCountLimit};
    for (std::size_t i = 0; i < bonusCanGetArray.size(); ++i)
        if (engine::GameObject* badge = bonusCanGetArray[i].Get()) badge->SetActive(canGet[i]);
}
