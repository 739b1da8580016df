#pragma once
// The two local reminders, titled "Plimberry": a play reminder at the next 19:30 (id 1), scheduled at start-up
// and whenever notifications are switched on, and a daily-bonus reminder 24 hours after the bonus was
// collected (id 2). Each is scheduled with a delay in whole seconds and replaces the pending one of its id.
//
// The notifications switch of the settings is honoured by both: switched off, both pending reminders are
// cancelled (not pushed years ahead), and a daily bonus collected meanwhile schedules nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

class PushManager final : public engine::Component {
public:
    static constexpr int kDinnerPushId = 1;
    static constexpr int kDailyRewardPushId = 2;
    static constexpr int64_t kDailyRewardDelaySeconds = 86400;
    static constexpr int kPushHour = 19;
    static constexpr int kPushMinute = 30;
    static constexpr const char* kTitle = "Plimberry";

    std::array<std::string, 3> dailyRewardPushString{"☆ Come and claim your daily bonus! ☆",
                                                     "☆ Claim your daily bonus and pop all bubbles! ☆",
                                                     "☆ Don’t miss your daily bonus! ☆"};
    std::array<std::string, 3> dinnerPushString{"☆ It’s BUBBLE time ☆", "☆ Play the BUBBLE! ☆", "☆ Pop all BUBBLES! ☆"};
    engine::DateTime nowDate;
    engine::DateTime pushDate;
    int pushDelay = 0;

    // The notification service, with received notifications handled by the game and ids named by the game.
    void Initialize();
    // From the start-up (with the stored setting) and the settings switch.
    void PushAgree(bool agree);
    // The play reminder at the next 19:30.
    void DailyPushSet();
    // The daily bonus was collected: its reminder in 24 hours, while notifications are on.
    void DailyRewardPush();

    // The next 19:30 after `now` (today up to 19:30 and any seconds of that minute, else tomorrow), keeping
    // the seconds and milliseconds of `now`.
    static engine::DateTime NextPushDate(const engine::DateTime& now);

private:
    void Schedule(int id, int64_t delaySeconds, const std::string& text);
};
