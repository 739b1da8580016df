// The countdown and date labels.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/UserData.h"
#include "meta/EventTime.h"
#include "meta/RemainTimeSetter.h"
#include "meta/TodayTimeSetter.h"
#include "tests/meta/MetaFixture.h"
#include "ui/LanguageManager.h"

namespace {

using engine::DateTime;
using EventTimeTest = MetaTest;

struct LeftCase {
    DateTime now;
    const char* text;
};

TEST_F(EventTimeTest, ACountdownShowsItsTwoLargestUnits) {
    // From 21:57 on the ninth to the end is 1 day, 2 hours and 3 minutes, and the minutes are
    // dropped. Under an hour the minutes stay even at 0. At the end and after it the countdown
    // stands at zero instead of going negative.
    const LeftCase cases[] = {
        {{2024, 5, 9, 21, 57, 0}, "1d 2h"},
        {{2024, 5, 10, 21, 57, 0}, "2h 3m"},
        {{2024, 5, 10, 23, 59, 1}, "0m 59s"},
        {{2024, 5, 11, 0, 0, 0}, "0m 0s"},
        {{2024, 5, 12, 0, 0, 0}, "0m 0s"},
    };
    for (const LeftCase& c : cases) {
        EXPECT_EQ(RemainTimeSetter::TextOf(RemainTime(c.now, "2024-05-11 00:00:00")), c.text) << c.now.ToString();
    }
}

TEST_F(EventTimeTest, TheLabelsWaitForThePlayerDataAndFollowTheClock) {
    engine::GameObject* labels = engine::GameObject::Create("Labels", root, true);
    auto* countdownText = engine::GameObject::Create("Daily", labels, true)->AddComponent<engine::Text>();
    auto* dateText = engine::GameObject::Create("Today", labels, true)->AddComponent<engine::Text>();
    // The parent is switched off while the setters are added, so that neither becomes active
    // before its printText is set.
    labels->SetActive(false);
    auto* countdown = countdownText->gameObject()->AddComponent<RemainTimeSetter>();
    countdown->printText = countdownText;
    auto* today = dateText->gameObject()->AddComponent<TodayTimeSetter>();
    today->printText = dateText;
    labels->SetActive(true);
    EXPECT_EQ(countdownText->text, "");
    StartRun();  // 2024-05-10 12:00:00
    Step(FramesFor(1.1));
    // The clock has moved on from noon, so slightly less than twelve hours are left and the hour
    // shows as 11.
    EXPECT_EQ(countdownText->text, "11h 59m");
    EXPECT_EQ(dateText->text.rfind("May 10", 0), 0u) << dateText->text;
    SetNow({2024, 5, 11, 0, 0, 30});
    // The marker stands in for the label's text: if it is still there after some frames, the label
    // was not written.
    dateText->text = "drawn";
    Step(FramesFor(1.1));
    EXPECT_EQ(dateText->text.rfind("May 11", 0), 0u) << "a new day is written";
    dateText->text = "drawn";
    Step(FramesFor(2));
    EXPECT_EQ(dateText->text, "drawn") << "the same day is not written again";
    // An explicit refresh writes the label even though the day has not changed.
    today->RefreshLocalizedText();
    EXPECT_EQ(dateText->text.rfind("May 11", 0), 0u);
}

}  // namespace
