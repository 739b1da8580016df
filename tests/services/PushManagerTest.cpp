// The two reminders against the clock: the play reminder at the next 19:30 (today up to 19:30 and that
// minute's seconds, else tomorrow), the daily-bonus reminder 24 hours after the bonus, one pending per id;
// switched off, both are cancelled and a daily bonus collected meanwhile schedules none; switched on again,
// the play reminder is back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/services/LocalNotifications.h"
#include "foundation/UserData.h"
#include "services/PushManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::DateTime;

class PushManagerTest : public EngineTest {
protected:
    // Initialize runs before a test has set the clock, so each test sets its own time and then
    // asks for the reminders it checks.
    PushManagerTest() : push(*engine::GameObject::Create("PushManager")->AddComponent<PushManager>()) { push.Initialize(); }

    // Returns a copy of the first pending notification with this id, or nothing when there is
    // none, so callers assert on it before reading its fields.
    static std::optional<engine::ScheduledNotification> Pending(int id) {
        for (const auto& n : engine::LocalNotifications::Pending())
            if (n.id == id) return n;
        return std::nullopt;
    }
    PushManager& push;
};

TEST_F(PushManagerTest, ThePlayReminderFallsAtTheNext1930) {
    struct Case {
        DateTime now;
        DateTime due;
        int delay;
    };
    // The hour and minute move to 19:30 while the seconds stay as they are: from 8:15:20 the
    // reminder is due at 19:30:20, 11 hours 15 minutes or 40500 seconds later. At 19:31:00 today's
    // has passed by a minute, which leaves 86400 - 60 = 86340 seconds until tomorrow's.
    const Case cases[] = {
        {{2024, 5, 10, 19, 29, 0}, {2024, 5, 10, 19, 30, 0}, 60},
        {{2024, 5, 10, 19, 30, 45}, {2024, 5, 10, 19, 30, 45}, 0},
        {{2024, 5, 10, 19, 31, 0}, {2024, 5, 11, 19, 30, 0}, 86340},
        {{2024, 5, 10, 23, 0, 0}, {2024, 5, 11, 19, 30, 0}, 73800},
        {{2024, 12, 31, 20, 0, 0}, {2025, 1, 1, 19, 30, 0}, 84600},
        {{2024, 5, 10, 8, 15, 20}, {2024, 5, 10, 19, 30, 20}, 40500},
    };
    // One manager serves all the cases, so from the second on PushAgree must replace the reminder
    // left by the case before, or the count at the end would grow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        clock().SetLocalNow(c.now);
        push.PushAgree(true);
        EXPECT_EQ(push.pushDate, c.due);
        EXPECT_EQ(push.pushDelay, c.delay);
        const auto reminder = Pending(PushManager::kDinnerPushId);
        ASSERT_TRUE(reminder);
        EXPECT_EQ(reminder->due, c.due);
        EXPECT_EQ(reminder->title, "Plimberry");
        // Any text from the list will do, since the test does not fix which one is picked.
        EXPECT_NE(std::find(push.dinnerPushString.begin(), push.dinnerPushString.end(), reminder->text), push.dinnerPushString.end());
        EXPECT_EQ(engine::LocalNotifications::Pending().size(), 1u) << "one pending reminder per id";
    }
}

TEST_F(PushManagerTest, TheDailyBonusReminderFallsADayAfterTheBonus) {
    clock().SetLocalNow({2024, 5, 10, 8, 0, 0});
    push.DailyRewardPush();
    const auto reminder = Pending(PushManager::kDailyRewardPushId);
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->due, (DateTime{2024, 5, 11, 8, 0, 0}));
    EXPECT_NE(std::find(push.dailyRewardPushString.begin(), push.dailyRewardPushString.end(), reminder->text),
              push.dailyRewardPushString.end());
}

TEST_F(PushManagerTest, SwitchedOffBothAreCancelledAndNoneIsScheduledUntilSwitchedOnAgain) {
    clock().SetLocalNow({2024, 5, 10, 12, 0, 0});
    push.PushAgree(true);
    push.DailyRewardPush();
    // Both must be pending first, or the empty list below would prove nothing about cancelling.
    ASSERT_EQ(engine::LocalNotifications::Pending().size(), 2u);

    // DailyRewardPush takes no argument, so the test stores the switch as well as passing it to
    // PushAgree.
    UserData::SaveData("SETTINGS_NOTIFICATION_ON", false);
    push.PushAgree(false);
    EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
    push.DailyRewardPush();
    EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
    // Nothing shows however long the player waits.
    clock().SetLocalNow({2024, 6, 10, 12, 0, 0});
    // The clock now stands a month past both old due times, 19:30 on 10 May and 12:00 on 11 May,
    // so a reminder that survived would have come due.
    Step(3);
    EXPECT_FALSE(engine::LocalNotifications::IsShowingBanner());

    UserData::SaveData("SETTINGS_NOTIFICATION_ON", true);
    push.PushAgree(true);
    const auto reminder = Pending(PushManager::kDinnerPushId);
    ASSERT_TRUE(reminder);
    // Noon is before 19:30, so the new reminder falls on the same day. A revived old one would
    // still carry its date in May.
    EXPECT_EQ(reminder->due.Date(), (DateTime{2024, 6, 10}));
    EXPECT_EQ(reminder->due.hour, 19);
    EXPECT_EQ(reminder->due.minute, 30);
}

}  // namespace
