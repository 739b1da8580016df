// The events on a device in Berlin across both of the year's clock changes: the day's events end at the
// next local midnight whatever the length of the day, and are made once per day, at a start or by the
// running timer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LocalZone.h"
#include "foundation/UserData.h"
#include "meta/EventManager.h"
#include "meta/EventTime.h"
#include "tests/meta/MetaFixture.h"

namespace {

using engine::DateTime;

// Sets TZ for the test's life and gives the old value back.
class ZoneSetting {
public:
    explicit ZoneSetting(const char* zone) {
        if (const char* old = std::getenv("TZ")) before = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneSetting() {
        if (before) setenv("TZ", before->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

class EventDaylightSavingTest : public MetaTest {
protected:
    EventDaylightSavingTest() : MetaTest(std::make_unique<engine::ZonedManualClock>(DateTime{2024, 1, 1, 12, 0, 0})) {}

    void SetNow(const DateTime& now) override { Zoned().SetLocalNow(now); }
    engine::ZonedManualClock& Zoned() { return dynamic_cast<engine::ZonedManualClock&>(engine::Engine::Current().clock()); }
    int GeneralCount() const { return UserData::LoadData("EventInfo_Count_General", 0); }

    // The zone is set before a test's clock reads its first local time.
    static inline ZoneSetting* zone = nullptr;
    static void SetUpTestSuite() { zone = new ZoneSetting("Europe/Berlin"); }
    static void TearDownTestSuite() {
        delete zone;
        zone = nullptr;
    }
};

struct ChangeCase {
    const char* name;
    DateTime before;   // the evening before the change
    DateTime after;    // the first start on the day of the change
    const char* end;   // the end of that day's events
    double dayHours;   // real hours of that day
};

TEST_F(EventDaylightSavingTest, TheDayOfAClockChangeGetsItsEventsOnceAndTheyEndAtItsMidnight) {
    const ChangeCase cases[] = {
        {"spring forward", {2024, 3, 30, 23, 30, 0}, {2024, 3, 31, 0, 30, 0}, "2024-04-01 00:00:00", 23},
        {"fall back", {2024, 10, 26, 23, 30, 0}, {2024, 10, 27, 0, 30, 0}, "2024-10-28 00:00:00", 25},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        RestartAt(c.before);
        const int first = GeneralCount();
        RestartAt(c.after);
        EXPECT_EQ(GeneralCount(), first + 1);
        EXPECT_EQ(events->eventInfo_Goals.endTime, c.end);
        EXPECT_EQ(UserData::LoadListString("Usedinfo_Level_" + std::to_string(events->eventInfo_Secret.level)).at(1),
                  c.end == std::string("2024-04-01 00:00:00") ? "2024-05-01 00:00:00" : "2024-11-27 00:00:00");
        // The countdown shows the real time left (the start-up took a frame): a long day is an hour longer.
        EXPECT_NEAR(engine::LocalZone::SecondsBetween(Now(), c.after.Date().AddDays(1)) / 3600.0, c.dayHours - 0.5, 1e-3);
        const RemainTime left = timer->RemainOf(EventTimeType::DAILY);
        EXPECT_EQ(left.days * 24 + left.hours, static_cast<int>(c.dayHours) - 1);
        EXPECT_EQ(left.minutes, 29);

        // The app stays open through the day and past the next midnight; the timer ticks each minute.
        ASSERT_TRUE(events->onSpecialEvent);
        for (int minute = 0; minute < 26 * 60; ++minute) {
            Zoned().Advance(60);
            timer->EventTimeCount();
        }
        EXPECT_EQ(GeneralCount(), first + 2) << "the next day's events, once";
        EXPECT_EQ(events->eventInfo_Goals.startTime.substr(0, 10), std::string(c.end).substr(0, 10));
    }
}

}  // namespace
