// The stand-in local notifications: one pending per id, a later schedule of an id replacing the earlier one;
// a notification that falls due while the game runs shows as a banner over the game, reaches the game's
// handler once and leaves the schedule; a cancelled one never shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/LocalNotifications.h"
#include "engine/services/ServiceJournal.h"
#include "tests/engine/ui/PointerFixture.h"

namespace {

using engine::LocalNotifications;

class LocalNotificationsTest : public PointerTest {
protected:
    LocalNotificationsTest() {
        MakeCanvas("Game");  // a scene to show over
        engine::NotificationSettings settings;
        settings.onReceived = [this](const engine::ScheduledNotification& n) { received.push_back(n.text); };
        LocalNotifications::Initialize(std::move(settings));
    }
    static void Schedule(int id, int64_t delay, const std::string& text) {
        engine::NotificationRequest request;
        request.id = id;
        request.delaySeconds = delay;
        request.title = "Plimberry";
        request.text = text;
        LocalNotifications::Schedule(request);
    }
    // Moves the calendar on by `seconds` and lets a frame pass.
    void Wait(double seconds) {
        clock().SetLocalNow(clock().LocalNow().AddSeconds(seconds));
        Step();
    }
    std::vector<std::string> received;
};

TEST_F(LocalNotificationsTest, ADueNotificationShowsOnceAndLeavesTheSchedule) {
    Schedule(1, 60, "first");
    Schedule(1, 120, "second");  // replaces the first
    Schedule(2, 30, "other");
    ASSERT_EQ(LocalNotifications::Pending().size(), 2u);
    EXPECT_EQ(LocalNotifications::Pending().front().id, 2);  // soonest first

    Wait(29);
    EXPECT_FALSE(LocalNotifications::IsShowingBanner());
    Wait(2);
    EXPECT_TRUE(LocalNotifications::IsShowingBanner());
    EXPECT_EQ(received, std::vector<std::string>{"other"});
    Step(FramesFor(LocalNotifications::kBannerSeconds) + 2);
    EXPECT_FALSE(LocalNotifications::IsShowingBanner());

    Wait(90);
    EXPECT_EQ(received, (std::vector<std::string>{"other", "second"}));
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    Step(FramesFor(10));
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(LocalNotificationsTest, ACancelledNotificationNeverShows) {
    Schedule(1, 10, "play");
    Schedule(2, 10, "bonus");
    LocalNotifications::Cancel(1);
    LocalNotifications::Cancel(2);
    Wait(3600);
    Step(5);
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(LocalNotifications::IsShowingBanner());
    int shown = 0;
    for (const auto& e : engine::ServiceJournal::Current().Entries("Notifications")) shown += e.call == "Shown";
    EXPECT_EQ(shown, 0);
}

}  // namespace
