// The bonus countdowns of the shell on the manual clock: the time spent away taken off at the start and on
// every return (once), the clock moved back, a far-off clock and a damaged last-seen moment, the wait a
// collect adds and stores at once, the tick with its labels and badges, the fourteen days of the daily bonus,
// the lucky wheel's chances, and the free coins of a day.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DateTicks.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "tests/ui/ShellFixture.h"
#include "ui/FreeCoinSetter.h"
#include "ui/LanguageManager.h"
#include "ui/LuckySpinSetter.h"
#include "ui/UIManager.h"

namespace {

using engine::DateTime;
using engine::GameObject;

constexpr DateTime kNoon{2024, 5, 10, 12, 0, 0};

class BonusTimersTest : public ShellTest {
protected:
    BonusTimersTest() {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/bonus-timers-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
        GameObject::Create("LanguageManager")->AddComponent<LanguageManager>()->Initialize();
        // The main screen is up: going to the background opens no resume popup.
        ui->mainCanvas = GameObject::Create("MainCanvas", nullptr, true);
        game->bubbleShooter = GameObject::Create("BubbleShooter")->AddComponent<BubbleShooter>();
        for (auto* label : {&ui->dailyBonusTimeCountLabel, &ui->luckySpinTimeCountLabel, &ui->freeCoinTimeCountLabel,
                            &ui->freeCoinCountLabel})
            *label = GameObject::Create("Label", nullptr, true)->AddComponent<engine::Text>();
        ui->freeCoinGauge = GameObject::Create("Gauge", nullptr, true)->AddComponent<engine::Image>();
        for (auto& badge : ui->bonusCanGetArray) badge = GameObject::Create("Badge");
        clock().SetLocalNow(kNoon);
    }

    // The last-seen moment as the game writes it, `seconds` from now.
    void SeenAt(double seconds) { UserData::SaveData("sysString", DateTicks::ToLocalBinary(clock().LocalNow().AddSeconds(seconds), clock().UtcOffsetSeconds())); }
    void Store(int daily, int spin) {
        UserData::SaveData("DAILY_BONUS_TIME_COUNT", daily);
        UserData::SaveData("FORTUNE_WHEEL_TIME_COUNT", spin);
    }
    // The app sent to the background for `seconds` (nothing runs meanwhile), the clock then set `shift` on.
    void Away(double seconds, double shift = 0) {
        engine().SetApplicationPaused(true);
        clock().Advance(seconds);
        clock().SetLocalNow(clock().LocalNow().AddSeconds(shift));
        engine().SetApplicationPaused(false);
    }
    // A new game scene on what the store holds: a shell that knows nothing but the store.
    void Restart() {
        GameObject::DestroyImmediate(ui->gameObject());
        ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->mainCanvas = GameObject::Create("MainCanvas", nullptr, true);
        game->uiManager = ui;
        ui->CheckCountTime();
    }
    std::pair<int, int> Stored() const {
        return {UserData::LoadData("DAILY_BONUS_TIME_COUNT", -1), UserData::LoadData("FORTUNE_WHEEL_TIME_COUNT", -1)};
    }
    std::pair<int, int> Counts() const { return {ui->dailyBonusTimeCount, ui->luckySpinTimeCount}; }
    std::array<bool, 3> Badges() const {
        return {ui->bonusCanGetArray[0]->activeSelf(), ui->bonusCanGetArray[1]->activeSelf(), ui->bonusCanGetArray[2]->activeSelf()};
    }

    struct Holdings {
        int coin;
        std::array<int, 4> boosters;
        bool operator==(const Holdings&) const = default;
    };
    Holdings Held() const { return {game->coin, game->bubbleShooter->specialBubbleCount}; }
    static Holdings Plus(Holdings h, RewardTable rows, int times = 1) {
        for (const RewardRow& row : rows) {
            if (row.kind == RewardRow::Coin) h.coin += row.count * times;
            else h.boosters[static_cast<std::size_t>(row.kind)] += row.count * times;
        }
        return h;
    }
    static std::string Text(int index) { return LanguageManager::Instance()->GetText(index); }
};

// ---- The time away ----

TEST_F(BonusTimersTest, TheTimeAwayAtTheStartComesOffBothCountdownsInWholeSeconds) {
    // From 24 November 2016, 15:51:15.6055367 UTC, the first start's last-seen moment, to 10 May 2024 noon.
    constexpr int64_t kSinceDefault = 235339724;
    struct Case {
        const char* name;
        std::function<void()> arrange;  // the store and the clock as the start finds them
        int64_t expectedDaily, expectedSpin;            // before the first tick
    };
    const auto text = [](const char* stored) { return [stored] { UserData::SaveData("sysString", stored); }; };
    const std::vector<Case> cases{
        {"first start: no last-seen moment", [] {}, -kSinceDefault, -kSinceDefault},
        {"ten hours away", [this] { Store(86400, 43200); SeenAt(-36000); }, 50400, 7200},
        {"10.9 s away: the fraction is dropped", [this] { Store(86400, 100); SeenAt(-10.9); }, 86390, 90},
        {"the clock moved back an hour", [this] { Store(86400, 0); SeenAt(3600); }, 90000, 3600},
        {"the clock set to the year 9999: held at the countdown's low end",
         [this] {
             Store(86400, 43200); SeenAt(0);
             clock().SetLocalNow({9999, 12, 31, 23, 59, 59});
         },
         INT_MIN, INT_MIN},
        {"the clock set to the year 1: held at the countdown's high end",
         [this] {
             Store(86400, 43200); SeenAt(0);
             clock().SetLocalNow({1, 1, 2, 0, 0, 0});
         },
         INT_MAX, INT_MAX},
        // A last-seen moment that is no number, or no date, reads as the first start's.
        {"last seen \"abc\"", text("abc"), -kSinceDefault, -kSinceDefault},
        {"last seen \"\"", text(""), -kSinceDefault, -kSinceDefault},
        {"last seen \"12.5\"", text("12.5"), -kSinceDefault, -kSinceDefault},
        {"last seen past 64 bits", text("99999999999999999999"), -kSinceDefault, -kSinceDefault},
        {"last seen after the year 9999", text("9223372036854775807"), -kSinceDefault, -kSinceDefault},
        {"last seen -1", text("-1"), -kSinceDefault, -kSinceDefault},
        // Written in another zone: the same moment, whatever the zone it is read in.
        {"last seen an hour ago, nine hours east",
         [this] {
             Store(7200, 7200);
             UserData::SaveData("sysString", DateTicks::ToLocalBinary(kNoon.AddHours(8), 9 * 3600));
         },
         3600, 3600},
        {"last seen as a UTC value", [this] {
             Store(7200, 7200);
             UserData::SaveData("sysString", static_cast<int64_t>(static_cast<uint64_t>(DateTicks::Of(kNoon.AddHours(-1))) | (uint64_t{1} << 62)));
         },
         3600, 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        clock().SetLocalNow(kNoon);
        c.arrange();
        ui->CheckCountTime();
        EXPECT_EQ(Counts(), std::make_pair(static_cast<int>(c.expectedDaily), static_cast<int>(c.expectedSpin)));
        EXPECT_EQ(Stored(), Counts());
        // The next tick raises a countdown below 0 to 0: the bonus is there.
        ui->TimeCount();
        EXPECT_EQ(ui->dailyBonusTimeCount, c.expectedDaily > 0 ? static_cast<int>(std::min<int64_t>(c.expectedDaily, INT_MAX) - 1) : 0);
        EXPECT_EQ(Badges()[0], c.expectedDaily <= 1);
    }
}

TEST_F(BonusTimersTest, TheLastSeenMomentIsWrittenAsALocalDateValue) {
    ui->TimeCount();
    // 10 May 2024 at noon UTC, in 100-ns ticks since year 1, with the top bits 10.
    EXPECT_EQ(UserData::LoadData("sysString", ""), "-8584862644854775808");
    // Two hours east of UTC at 14:00 is the same moment.
    clock().SetUtcOffsetSeconds(2 * 3600);
    clock().SetLocalNow({2024, 5, 10, 14, 0, 0});
    ui->TimeCount();
    EXPECT_EQ(UserData::LoadData("sysString", ""), "-8584862644854775808");
    // The first start's moment reads as written: 24 November 2016, 15:51:15.6 UTC, ten seconds before this.
    clock().SetUtcOffsetSeconds(0);
    clock().SetLocalNow({2016, 11, 24, 15, 51, 26});
    UserData::SaveData("sysString", "-8587216042098720441");
    Store(100, 100);
    ui->CheckCountTime();
    EXPECT_EQ(Counts(), std::make_pair(90, 90));
}

TEST_F(BonusTimersTest, CollectsAndTimesAwayNeverPayTwice) {
    struct Step {
        enum Kind { Away, Return, Restart, Ticks } kind;
        double seconds = 0;
        double clockShift = 0;  // Away: the clock set on by this when the player comes back
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int daily, spin;  // the countdowns after the steps, as kept and as stored
    };
    // Each case starts with the daily bonus and the wheel just used (the wheel's twelve hours stored).
    const std::vector<Case> cases{
        {"away 10 h", {{Step::Away, 36000}}, 50400, 7200},
        {"away 25 h: both there again (until the next tick raises them to 0)", {{Step::Away, 90000}}, -3600, -46800},
        {"the game killed at once and started again", {{Step::Restart}}, 86400, 43200},
        {"killed after a minute, started an hour later", {{Step::Ticks, 60}, {Step::Away, 3600}, {Step::Restart}}, 82740, 39540},
        {"back from the background twice before a tick", {{Step::Away, 3600}, {Step::Return}, {Step::Return}}, 82800, 39600},
        {"the clock moved back 2 h while away", {{Step::Away, 600, -7200}}, 86400 + 6600, 43200 + 6600},
        {"the clock moved back, then set right again",
         {{Step::Away, 600, -7200}, {Step::Away, 600, 7200}},
         86400 - 1200,
         43200 - 1200},
        {"a minute in the game", {{Step::Ticks, 60}}, 86340, 43140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        clock().SetLocalNow(kNoon);
        ui->CheckCountTime();
        ui->TimeCount();
        ASSERT_EQ(Counts(), std::make_pair(0, 0));
        const Holdings before = Held();
        ui->DailyBonusGet(1);
        // The wheel's prize adds its wait the same way; it is paid by the wheel's popup (the scene's test).
        UserData::SaveData("FORTUNE_WHEEL_TIME_COUNT", 43200);
        ui->luckySpinTimeCount = 43200;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Away: Away(step.seconds, step.clockShift); break;
                case Step::Return:
                    engine().SetApplicationPaused(true);
                    engine().SetApplicationPaused(false);
                    break;
                case Step::Restart: Restart(); break;
                case Step::Ticks:
                    for (int i = 0; i < static_cast<int>(step.seconds); ++i) {
                        clock().Advance(1);
                        ui->TimeCount();
                    }
                    break;
            }
        }
        EXPECT_EQ(Counts(), std::make_pair(c.daily, c.spin));
        EXPECT_EQ(Stored(), Counts());
        EXPECT_EQ(Held(), Plus(before, GlobalDefine::presentListDailyBonus[0]));
    }
}

// ---- The tick ----

TEST_F(BonusTimersTest, TheTickCountsDownToZeroAndWritesTheLabelsAndBadges) {
    SeenAt(0);
    Store(2, 3600 * 100 + 61);
    UserData::SaveData("FREE_COIN_DAY", 10);
    UserData::SaveData("FREE_COIN", 2);
    ui->CheckCountTime();
    ui->TimeCount();
    EXPECT_EQ(ui->dailyBonusTimeCountLabel->text, "00:00:01");
    EXPECT_EQ(ui->luckySpinTimeCountLabel->text, "100:01:00");
    EXPECT_EQ(ui->freeCoinTimeCountLabel->text, Text(49));
    EXPECT_EQ(ui->freeCoinCountLabel->text, "2/5");
    EXPECT_FLOAT_EQ(ui->freeCoinGauge->fillAmount, 0.4f);
    EXPECT_EQ(Badges(), (std::array<bool, 3>{false, false, true}));
    ui->TimeCount();
    ui->TimeCount();
    EXPECT_EQ(ui->dailyBonusTimeCount, 0);
    EXPECT_EQ(ui->dailyBonusTimeCountLabel->text, Text(1));
    EXPECT_EQ(Badges(), (std::array<bool, 3>{true, false, true}));
    ui->luckySpinTimeCount = 0;
    ui->TimeCount();
    EXPECT_EQ(ui->luckySpinTimeCountLabel->text, Text(3));
    EXPECT_EQ(Badges(), (std::array<bool, 3>{true, true, true}));

    for (const auto& [seconds, text] : std::vector<std::pair<int64_t, std::string>>{
             {0, "00:00:00"}, {5, "00:00:05"}, {3599, "00:59:59"}, {86399, "23:59:59"}, {86400, "24:00:00"}, {360000, "100:00:00"}})
        EXPECT_EQ(UIManager::TimeText(seconds), text) << seconds;
}

// ---- The daily bonus ----

TEST_F(BonusTimersTest, TheDailyBonusPaysFourteenDaysInTurnThenStartsAgain) {
    for (int collect = 0; collect <= GlobalDefine::DAILYBONUS_COUNT; ++collect) {
        const int day = collect % GlobalDefine::DAILYBONUS_COUNT;
        SCOPED_TRACE("day " + std::to_string(day));
        ASSERT_EQ(UserData::LoadData("DAILY_COUNT", 0), day);
        const Holdings before = Held();
        const int wait = ui->dailyBonusTimeCount;
        ui->DailyBonusGet(1);
        EXPECT_EQ(Held(), Plus(before, GlobalDefine::presentListDailyBonus[static_cast<std::size_t>(day)]));
        EXPECT_EQ(UserData::LoadData("DAILY_COUNT", 0), (day + 1) % GlobalDefine::DAILYBONUS_COUNT);
        EXPECT_EQ(ui->dailyBonusTimeCount, wait + 86400);
        ui->ZeroCountdowns();
    }
    // The last day of the cycle, spelled out: 20 coins, a rainbow and a lightning.
    UserData::SaveData("DAILY_COUNT", 13);
    Holdings before = Held();
    ui->DailyBonusGet(1);
    EXPECT_EQ(Held(), (Holdings{before.coin + 20, {before.boosters[0], before.boosters[1] + 1, before.boosters[2] + 1, before.boosters[3]}}));
    // Twice over for the video: day 6's ten coins and a bomb.
    UserData::SaveData("DAILY_COUNT", 6);
    before = Held();
    ui->DailyBonusGet(2);
    EXPECT_EQ(Held(), (Holdings{before.coin + 20, {before.boosters[0] + 2, before.boosters[1], before.boosters[2], before.boosters[3]}}));

    // A stored day outside the cycle pays nothing and starts the cycle again.
    for (int stray : {14, 20, -3}) {
        UserData::SaveData("DAILY_COUNT", stray);
        before = Held();
        ui->DailyBonusGet(1);
        EXPECT_EQ(Held(), before) << stray;
        EXPECT_EQ(UserData::LoadData("DAILY_COUNT", -1), 0) << stray;
    }
}

// ---- The lucky wheel ----

TEST_F(BonusTimersTest, TheWheelsChancesMakeAHundredAndEachDrawLandsOnItsSegment) {
    struct Segment {
        int segment, chance;  // in hundredths
        RewardRow prize;
    };
    const std::vector<Segment> table{
        {5, 28, {3, 1}},  {3, 17, {2, 1}},  {1, 9, {0, 1}},  {7, 6, {1, 1}},
        {6, 17, {-1, 3}}, {0, 9, {-1, 15}}, {4, 7, {-1, 5}}, {2, 7, {-1, 10}},
    };
    std::map<int, int> landed;
    for (int draw = 1; draw <= 100; ++draw) ++landed[LuckySpinSetter::SegmentFor(draw)];
    int sum = 0;
    int lastDraw = 0;
    for (const Segment& s : table) {
        SCOPED_TRACE("segment " + std::to_string(s.segment));
        sum += s.chance;
        EXPECT_EQ(landed[s.segment], s.chance);
        // The draws of a segment are one run, in the table's order.
        EXPECT_EQ(LuckySpinSetter::SegmentFor(lastDraw + 1), s.segment);
        lastDraw += s.chance;
        EXPECT_EQ(LuckySpinSetter::SegmentFor(lastDraw), s.segment);
        const RewardRow& row = GlobalDefine::presentListRulletBonus[static_cast<std::size_t>(s.segment)];
        EXPECT_EQ(row.kind, s.prize.kind);
        EXPECT_EQ(row.count, s.prize.count);
    }
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(landed.size(), 8u);
}

// ---- Free coins ----

TEST_F(BonusTimersTest, FiveFreeCoinVideosADayAndANewDayStartsThemAgain) {
    GameObject::Create("FreeCoins")->AddComponent<FreeCoinSetter>();
    ui->TimeCount();
    Holdings expected = Held();
    for (int video = 1; video <= 5; ++video) {
        ui->FreeCoin_Reward();
        expected.coin += 10;
        EXPECT_EQ(UserData::LoadData("FREE_COIN", 0), video);
    }
    int booster = -1;
    for (int i = 0; i < 4; ++i)
        if (Held().boosters[static_cast<std::size_t>(i)] == expected.boosters[static_cast<std::size_t>(i)] + 1) booster = i;
    ASSERT_GE(booster, 0) << "the fifth video paid no booster";
    expected.boosters[static_cast<std::size_t>(booster)] += 1;
    EXPECT_EQ(Held(), expected);
    // A sixth is not paid.
    ui->FreeCoin_Reward();
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(UserData::LoadData("FREE_COIN", 0), 5);
    ui->TimeCount();
    EXPECT_EQ(ui->freeCoinCountLabel->text, "5/5");
    EXPECT_FLOAT_EQ(ui->freeCoinGauge->fillAmount, 1);
    EXPECT_EQ(ui->freeCoinTimeCount, 12 * 3600);
    EXPECT_EQ(ui->freeCoinTimeCountLabel->text, "12:00:00");
    EXPECT_FALSE(Badges()[2]);

    // The first tick of the next day starts the count again.
    clock().SetLocalNow({2024, 5, 11, 0, 0, 1});
    ui->TimeCount();
    EXPECT_EQ(ui->freeCoinCount, 0);
    EXPECT_EQ(UserData::LoadData("FREE_COIN", -1), 0);
    EXPECT_EQ(UserData::LoadData("FREE_COIN_DAY", 0), 11);
    EXPECT_EQ(ui->freeCoinTimeCountLabel->text, Text(49));
    EXPECT_TRUE(Badges()[2]);
    ui->FreeCoin_Reward();
    EXPECT_EQ(Held().coin, expected.coin + 10);

    // Only the day of the month counts: a month away to the same day keeps the count.
    UserData::SaveData("FREE_COIN", 5);
    clock().SetLocalNow({2024, 6, 11, 9, 0, 0});
    ui->TimeCount();
    EXPECT_EQ(ui->freeCoinCount, 5);
}

TEST_F(BonusTimersTest, TheWheelsVideoCutsSixHoursEvenBelowZero) {
    SeenAt(0);
    Store(0, 5 * 3600);
    ui->CheckCountTime();
    ui->OnButton_GetReward(1);
    EXPECT_EQ(ui->luckySpinTimeCount, 5 * 3600 - 21600);
    EXPECT_EQ(UserData::LoadData("FORTUNE_WHEEL_TIME_COUNT", 0), 5 * 3600 - 21600);
    ui->TimeCount();
    EXPECT_EQ(ui->luckySpinTimeCount, 0);
    EXPECT_TRUE(Badges()[1]);
}

}  // namespace
