/*
 * Schedules and cancels two local reminders, each under a fixed id. PushAgree takes the switch's
 * state from its caller and sets the play reminder or clears both, while DailyRewardPush reads the
 * stored switch itself. Both ways of scheduling end in Schedule, with a delay in seconds and a
 * text drawn at random.
 */
#include "services/PushManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/services/LocalNotifications.h"
#include "foundation/Debug.h"
#include "foundation/UserData.h"

namespace {

constexpr const char* kNotificationKey = "SETTINGS_NOTIFICATION_ON";

engine::DateTime Now() { return engine::Engine::Current().clock().LocalNow(); }

template <std::size_t N>
const std::string& AnyOf(const std::array<std::string, N>& texts) {
    return texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

void PushManager::Initialize() {
    nowDate = Now();
    engine::NotificationSettings settings;
    settings.handledByGame = true;
    settings.idStart = 0;
    settings.incrementId = false;
    engine::LocalNotifications::Initialize(std::move(settings));
}

void PushManager::PushAgree(bool agree) {
    if (agree) {
        // Only the play reminder comes back here. A bonus reminder cancelled by switching off
        // returns with the next DailyRewardPush.
        DailyPushSet();
        return;
    }
    // Off means no reminder at all, the one for the daily bonus included.
    engine::LocalNotifications::Cancel(kDinnerPushId);
    engine::LocalNotifications::Cancel(kDailyRewardPushId);
}

engine::DateTime PushManager::NextPushDate(const engine::DateTime& now) {
    const bool pastToday = (now.hour == kPushHour && now.minute > kPushMinute) || now.hour > kPushHour;
    engine::DateTime day = now.Date();
    if (pastToday) day = day.AddDays(1);
    day.hour = kPushHour;
    day.minute = kPushMinute;
    // Keeping the seconds stops the delay from going negative within the minute: 19:30:45 gives
    // itself, a delay of 0, where a plain 19:30:00 would lie 45 s back. 18:00:20 gives 19:30:20,
    // which is 5400 s away.
    day.second = now.second;
    day.millisecond = now.millisecond;
    return day;
}

void PushManager::DailyPushSet() {
    // Read once for both the date and the delay; a second, later reading could put a reminder due
    // at once into the past.
    const engine::DateTime now = Now();
    pushDate = NextPushDate(now);
    Debug::Log("pushDate : {0}", pushDate.ToString());
    pushDelay = static_cast<int>(std::floor(pushDate.SecondsSince(now)));
    Schedule(kDinnerPushId, pushDelay, AnyOf(dinnerPushString));
}

void PushManager::DailyRewardPush() {
    // A player who switched the reminders off gets none for the daily bonus either.
    if (!UserData::LoadData(kNotificationKey, true)) return;
    Schedule(kDailyRewardPushId, kDailyRewardDelaySeconds, AnyOf(dailyRewardPushString));
}

void PushManager::Schedule(int id, int64_t delaySeconds, const std::string& text) {
    engine::NotificationRequest request;
    request.id = id;
    request.delaySeconds = delaySeconds;
    request.title = kTitle;
    request.text = text;
    engine::LocalNotifications::Schedule(request);
}
