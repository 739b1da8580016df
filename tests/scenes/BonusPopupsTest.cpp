// The three timed bonuses as a returning player meets them on the main screen: the buttons with their
// countdowns and badges, the daily bonus collected once with its reward view and the video that pays the next
// day twice, the lucky wheel stopped on the segment it pays, the wheel's wait cut by a video, a free-coin
// video, the back key on each, and each reward slot paid once however often its video is reported. Videos are
// the engine's stand-in, which plays a few seconds of real time. With PLIMBERRY_BONUS_SHOT=dir set, each popup
// is drawn at 720 x 1280 and 1080 x 2340 and saved there to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Text.h"
#include "foundation/DateTicks.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/CleanButton.h"
#include "ui/DailyBonusSetter.h"
#include "ui/DailyItemSetter.h"
#include "ui/FreeCoinSetter.h"
#include "ui/LanguageManager.h"
#include "ui/LuckySpinSetter.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using G = GlobalDefine;

constexpr int kTextCollectReady = 1;
constexpr int kTextSpinReady = 3;

// What the player holds: coins and the four booster stocks.
struct Holdings {
    int coin = 0;
    std::array<int, 4> boosters{};
    bool operator==(const Holdings&) const = default;
};

Holdings Plus(Holdings h, RewardTable rows, int times = 1) {
    for (const RewardRow& row : rows) {
        if (row.kind == RewardRow::Coin) h.coin += row.count * times;
        else h.boosters[static_cast<std::size_t>(row.kind)] += row.count * times;
    }
    return h;
}

std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "coins " << h.coin << ", boosters " << h.boosters[0] << " " << h.boosters[1] << " " << h.boosters[2] << " "
               << h.boosters[3];
}

bool Shown(const engine::Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

float Turn(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }

class BonusPopupsTest : public LaunchedGameTest {
protected:
    Holdings Held() const {
        Holdings h;
        h.coin = Game()->coin;
        for (std::size_t i = 0; i < h.boosters.size(); ++i) h.boosters[i] = Shooter()->specialBubbleCount[i];
        return h;
    }

    MiddlePopupSetter* Popup() const { return dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get()); }
    GameObject* InPopup(const std::string& path) const {
        GameObject* found = Popup() ? Popup()->gameObject()->Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    GameObject* MainButton(const char* name) const { return Ui()->mainCanvas->Find(std::string("Tabs/MainTab/MapArea/") + name); }

    // Taps the main screen's bonus button and waits for its popup to settle.
    void OpenFromMain(const char* button, PopupType type) {
        Tap(MainButton(button));
        ASSERT_TRUE(StepUntil([&] { return Popup() && Popup()->popupType == type && Ui()->currentWindow == Popup()->currentWindow; }))
            << "the popup never settled, the window is \"" << Ui()->currentWindow << '"';
    }
    // A tap that lands twice before any frame passes: what a quick double tap does to a button.
    static void DoubleTap(GameObject* object) {
        ASSERT_NE(object, nullptr);
        for (int i = 0; i < 2; ++i) object->GetComponent<CleanButton>()->onClicked.Invoke();
    }
    void PressBack() {
        engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
        Step(3);
    }
    void Settle() { Step(FramesFor(Ui()->openWindowDelay.seconds) + 1); }
    // Steps through the stand-in video to its end, and the frame its reward is paid in.
    void WatchVideo() {
        ASSERT_TRUE(engine::RewardedVideo::IsPlaying()) << "no video plays";
        ASSERT_TRUE(StepUntil([] { return !engine::RewardedVideo::IsPlaying(); }, FramesFor(engine::RewardedVideo::kSeconds) + 5));
        Step();
    }
    std::string Text(int index) const { return LanguageManager::Instance()->GetText(index); }
    // A last-seen moment of now, so that a stored countdown loses nothing at the launch.
    void SeenJustNow() { UserData::SaveData("sysString", DateTicks::ToLocalBinary(clock().LocalNow(), clock().UtcOffsetSeconds())); }
};

// ---- Daily bonus ----

TEST_F(BonusPopupsTest, TheDailyBonusPaysTodayOnceStoresTheNewWaitAtOnceAndTheBackKeyLeadsOut) {
    UserData::SaveData("DAILY_COUNT", 2);
    Launch();
    UIManager& ui = *Ui();
    EXPECT_TRUE(Shown(ui.bonusCanGetArray[0]));
    EXPECT_EQ(ui.dailyBonusTimeCountLabel->text, Text(kTextCollectReady));
    ASSERT_NO_FATAL_FAILURE(OpenFromMain("DailyBonusButton", PopupType::DAILY_BONUS));
    auto* daily = Popup()->GetComponent<DailyBonusSetter>();
    ASSERT_NE(daily, nullptr);
    for (int day = 0; day < G::DAILYBONUS_COUNT; ++day) {
        const DailyItemSetter& cell = *daily->dailyItemSetters[static_cast<std::size_t>(day)];
        EXPECT_EQ(cell.collectedObject->activeSelf(), day < 2) << day;
        EXPECT_EQ(cell.todayObject->activeSelf(), day == 2) << day;
        EXPECT_EQ(cell.defaultObject->activeSelf(), day > 2) << day;
    }
    EXPECT_TRUE(Shown(daily->collectButton[0]));
    EXPECT_FALSE(Shown(daily->collectButton[1]));

    const Holdings before = Held();
    DoubleTap(daily->collectButton[0].Get());
    // Stored before any tick: a game killed now does not offer the bonus again.
    EXPECT_EQ(UserData::LoadData("DAILY_BONUS_TIME_COUNT", 0), 86400);
    EXPECT_EQ(Held(), Plus(before, G::presentListDailyBonus[2]));
    EXPECT_EQ(UserData::LoadData("DAILY_COUNT", 0), 3);
    EXPECT_TRUE(daily->RewardShown());
    for (int day = 0; day < G::DAILYBONUS_COUNT; ++day)
        EXPECT_EQ(daily->rewardItems[static_cast<std::size_t>(day)]->activeSelf(), day == 2) << day;
    Settle();
    EXPECT_EQ(ui.currentWindow, G::window_daily_bonus_reward);
    EXPECT_TRUE(daily->dailyItemSetters[2]->collectedObject->activeSelf());
    EXPECT_FALSE(Shown(ui.bonusCanGetArray[0]));

    // The back key leaves the reward view for the days, where the locked button and the time left show.
    PressBack();
    Settle();
    EXPECT_FALSE(daily->RewardShown());
    EXPECT_EQ(ui.currentWindow, G::window_daily_bonus);
    EXPECT_TRUE(Shown(daily->collectButton[1]));
    EXPECT_TRUE(Shown(daily->remainTimeObject));
    EXPECT_EQ(daily->remainTimeText->text.rfind(Text(17) + " 23:59:", 0), 0u) << daily->remainTimeText->text;
    PressBack();
    Settle();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ui.currentWindow, G::window_main);
    EXPECT_EQ(Held(), Plus(before, G::presentListDailyBonus[2]));
    EXPECT_EQ(ui.dailyBonusTimeCountLabel->text.rfind("23:59:", 0), 0u) << ui.dailyBonusTimeCountLabel->text;
}

TEST_F(BonusPopupsTest, AQuickDoubleTapOnCollectPaysOnceAndLeavesTheRewardInView) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(OpenFromMain("DailyBonusButton", PopupType::DAILY_BONUS));
    auto* daily = Popup()->GetComponent<DailyBonusSetter>();
    const Holdings before = Held();
    // The second tap lands where the reward view's OK button comes up.
    const engine::Vector2 collect = ScreenRect(daily->collectButton[0].Get()).Center();
    engine::ScriptedInput::Click(collect);
    Step(8);
    engine::ScriptedInput::Click(collect);
    Step(FramesFor(0.5));
    EXPECT_TRUE(daily->RewardShown());
    EXPECT_EQ(Held(), Plus(before, G::presentListDailyBonus[0]));
    // A moment later the OK button answers.
    Tap(InPopup("RewardView/OkButton"));
    EXPECT_FALSE(daily->RewardShown());
}

TEST_F(BonusPopupsTest, TheDoubleVideoPaysTheNextDayTwiceOnceAndTheBackKeyWaitsForIt) {
    UserData::SaveData("DAILY_COUNT", 3);
    Launch();
    ASSERT_NO_FATAL_FAILURE(OpenFromMain("DailyBonusButton", PopupType::DAILY_BONUS));
    auto* daily = Popup()->GetComponent<DailyBonusSetter>();
    const Holdings start = Held();
    Tap(daily->collectButton[0].Get());
    const Holdings collected = Plus(start, G::presentListDailyBonus[3]);
    ASSERT_EQ(Held(), collected);
    // The main screen's stock of the laser shows what was paid.
    EXPECT_EQ(Ui()->myItemBubble[3]->text, std::to_string(collected.boosters[3]));
    Settle();

    DoubleTap(InPopup("RewardView/VideoOffer/VideoButton"));
    // While the video plays it has the screen: the back key does not reach the popup.
    PressBack();
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    const Holdings doubled = Plus(collected, G::presentListDailyBonus[4], 2);
    EXPECT_EQ(Held(), doubled);
    EXPECT_EQ(UserData::LoadData("DAILY_COUNT", 0), 5);
    // A collect of its own: one more day's wait on the one still running.
    EXPECT_EQ(UserData::LoadData("DAILY_BONUS_TIME_COUNT", 0), Ui()->dailyBonusTimeCount);
    EXPECT_GT(Ui()->dailyBonusTimeCount, 2 * 86400 - 10);
    EXPECT_TRUE(daily->RewardShown());
    EXPECT_FALSE(Shown(daily->rewardButton[0]));
    EXPECT_TRUE(Shown(daily->rewardButton[1]));
    EXPECT_TRUE(daily->rewardItems[4]->activeSelf());
    Settle();
    EXPECT_EQ(Ui()->currentWindow, G::window_daily_bonus_reward2);

    // A second report of the same video finds the offer gone.
    Ui()->OnButton_GetReward(0);
    EXPECT_EQ(Held(), doubled);
    EXPECT_EQ(UserData::LoadData("DAILY_COUNT", 0), 5);
}

// ---- Lucky spin ----

TEST_F(BonusPopupsTest, TheWheelStopsOnTheSegmentItPaysOnceAndPaysItAgainForAVideo) {
    Launch();
    EXPECT_EQ(Ui()->luckySpinTimeCountLabel->text, Text(kTextSpinReady));
    ASSERT_NO_FATAL_FAILURE(OpenFromMain("LuckySpinButton", PopupType::LUCKY_SPIN));
    auto* spin = Popup()->GetComponent<LuckySpinSetter>();
    ASSERT_NE(spin, nullptr);
    const int segment = spin->spinResult;
    EXPECT_FLOAT_EQ(spin->rotaterObject->transform()->localRotation, 45.f * static_cast<float>(segment));
    for (int i = 0; i < G::RULLETBONUS_COUNT; ++i) EXPECT_EQ(spin->rewardItems[static_cast<std::size_t>(i)]->activeSelf(), i == segment);
    EXPECT_TRUE(Shown(spin->stopButton[0]));
    EXPECT_FALSE(Shown(spin->waitObject));

    const Holdings before = Held();
    DoubleTap(spin->stopButton[0].Get());
    EXPECT_TRUE(Ui()->spinnerStop);
    Step();
    EXPECT_TRUE(Shown(spin->stopButton[1]));
    // A wheel slowing to its prize cannot be closed, by its button or the back key.
    InPopup("CloseButton")->GetComponent<CleanButton>()->onClicked.Invoke();
    PressBack();
    EXPECT_EQ(Popup(), spin->GetComponent<MiddlePopupSetter>());

    GameObject* wheel = spin->rotaterObject->Find("Wheel");
    ASSERT_TRUE(StepUntil([&] { return spin->RewardShown(); }, FramesFor(6))) << "the wheel never stopped";
    const RewardTable prize = G::presentListRulletBonus.subspan(static_cast<std::size_t>(segment), 1);
    EXPECT_EQ(Held(), Plus(before, prize));
    EXPECT_FALSE(Ui()->spinnerStop);
    EXPECT_EQ(UserData::LoadData("FORTUNE_WHEEL_TIME_COUNT", 0), 43200);
    // At rest the wheel has turned whole turns: the drawn segment stands under the pointer.
    EXPECT_NEAR(Turn(wheel->transform()->localRotation + 0.5f) - 0.5f, 0, 0.01);
    EXPECT_NEAR(Turn(wheel->transform()->rotation()), 45.f * static_cast<float>(segment), 0.01);
    Step(FramesFor(1));
    EXPECT_EQ(Held(), Plus(before, prize));
    Settle();
    EXPECT_EQ(Ui()->currentWindow, G::window_spinner_reward);

    DoubleTap(InPopup("RewardView/VideoOffer/VideoButton"));
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_EQ(Held(), Plus(before, prize, 2));
    EXPECT_FALSE(Shown(spin->rewardButton[0]));
    EXPECT_TRUE(Shown(spin->rewardButton[1]));
    Ui()->OnButton_GetReward(2);
    EXPECT_EQ(Held(), Plus(before, prize, 2));
    Settle();
    EXPECT_EQ(Ui()->currentWindow, G::window_spinner_reward2);

    PressBack();
    Settle();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Ui()->currentWindow, G::window_main);
    EXPECT_FALSE(Shown(Ui()->bonusCanGetArray[1]));
}

TEST_F(BonusPopupsTest, AVideoCutsSixHoursOffTheWheelsWaitAndAFiveHourWaitEnds) {
    SeenJustNow();
    UserData::SaveData("FORTUNE_WHEEL_TIME_COUNT", 5 * 3600);
    Launch();
    EXPECT_TRUE(Ui()->luckySpinTimeCountLabel->text.rfind("04:59:", 0) == 0) << Ui()->luckySpinTimeCountLabel->text;
    EXPECT_FALSE(Shown(Ui()->bonusCanGetArray[1]));
    ASSERT_NO_FATAL_FAILURE(OpenFromMain("LuckySpinButton", PopupType::LUCKY_SPIN));
    auto* spin = Popup()->GetComponent<LuckySpinSetter>();
    EXPECT_TRUE(Shown(spin->waitObject));
    EXPECT_TRUE(Shown(spin->remainTimeObject));
    EXPECT_FALSE(Shown(spin->stopButton[0]));
    // No stop while the wheel waits.
    spin->OnButton_LuckySpin_Stop();
    EXPECT_FALSE(Ui()->spinnerStop);

    Tap(InPopup("Wait/VideoButton"));
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_LT(Ui()->luckySpinTimeCount, 0);
    Step(FramesFor(1.1));
    EXPECT_EQ(Ui()->luckySpinTimeCount, 0);
    EXPECT_TRUE(Shown(spin->stopButton[0]));
    EXPECT_FALSE(Shown(spin->waitObject));
    EXPECT_TRUE(Shown(Ui()->bonusCanGetArray[1]));
    EXPECT_EQ(Ui()->currentWindow, G::window_spinner);
}

// ---- Free coins ----

TEST_F(BonusPopupsTest, AFreeCoinVideoPaysTenCoinsAndTheDaysLastOneABooster) {
    UserData::SaveData("FREE_COIN_DAY", clock().LocalNow().day);
    UserData::SaveData("FREE_COIN", 3);
    Launch();
    EXPECT_EQ(Ui()->freeCoinCountLabel->text, "3/5");
    ASSERT_NO_FATAL_FAILURE(OpenFromMain("FreeCoinButton", PopupType::FREE_COIN));
    auto* coins = Popup()->GetComponent<FreeCoinSetter>();
    ASSERT_NE(coins, nullptr);
    const Holdings before = Held();

    DoubleTap(coins->collectButton[0].Get());
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    Holdings expected = before;
    expected.coin += 10;
    EXPECT_EQ(Held(), expected);
    EXPECT_TRUE(coins->rewardItems[0]->activeSelf());
    EXPECT_EQ(UserData::LoadData("FREE_COIN", 0), 4);
    Settle();
    EXPECT_EQ(Ui()->currentWindow, G::window_free_coin_reward);
    // The reward view is the popup's own next step: the back key closes the popup from it.
    PressBack();
    Settle();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Ui()->currentWindow, G::window_main);

    ASSERT_NO_FATAL_FAILURE(OpenFromMain("FreeCoinButton", PopupType::FREE_COIN));
    coins = Popup()->GetComponent<FreeCoinSetter>();
    Tap(coins->collectButton[0].Get());
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    expected.coin += 10;
    int booster = -1;
    for (int i = 0; i < 4; ++i)
        if (Held().boosters[static_cast<std::size_t>(i)] == before.boosters[static_cast<std::size_t>(i)] + 1) booster = i;
    ASSERT_GE(booster, 0) << Held();
    expected.boosters[static_cast<std::size_t>(booster)] += 1;
    EXPECT_EQ(Held(), expected);
    EXPECT_TRUE(coins->rewardItems[static_cast<std::size_t>(booster + 1)]->activeSelf());
    EXPECT_FALSE(coins->rewardItems[0]->activeSelf());
    Step(FramesFor(1.1));
    EXPECT_EQ(Ui()->freeCoinCountLabel->text, "5/5");
    EXPECT_FALSE(Shown(Ui()->bonusCanGetArray[2]));
    EXPECT_TRUE(Shown(coins->collectButton[1]));
    EXPECT_TRUE(Shown(coins->remainTimeObject));
    // Noon: twelve hours to midnight.
    EXPECT_EQ(coins->remainTimeText->text.rfind(Text(17) + " 11:59:", 0), 0u) << coins->remainTimeText->text;

    // A sixth asks for no video.
    coins->OnButton_FreeCoin();
    EXPECT_FALSE(engine::RewardedVideo::IsPlaying());
    EXPECT_EQ(Held(), expected);
}

// ---- Every reward slot ----

TEST_F(BonusPopupsTest, EachRewardSlotPaysItsRewardOnceWhileItsOfferStands) {
    UserData::SaveData("DAILY_COUNT", 6);
    Launch();
    UIManager& ui = *Ui();
    GameManager& game = *Game();
    MainButtonManager& buttons = *MainButtonManager::Instance();

    struct Case {
        const char* name;
        int slot;
        std::function<void()> offer;                  // what puts the slot's offer on screen
        std::function<Holdings(const Holdings&)> pays;  // what the reward adds to what the player holds
        std::function<void()> also;                   // the rest of what it does
    };
    const std::vector<Case> cases{
        {"0: the daily bonus of the day the cycle points to, twice",
         0,
         [&] {
             ASSERT_NO_FATAL_FAILURE(OpenFromMain("DailyBonusButton", PopupType::DAILY_BONUS));
             Tap(Popup()->GetComponent<DailyBonusSetter>()->collectButton[0].Get());
         },
         [](const Holdings& h) { return Plus(h, G::presentListDailyBonus[7], 2); },
         [&] { EXPECT_EQ(UserData::LoadData("DAILY_COUNT", 0), 8); }},
        {"2: the wheel's prize once more",
         2,
         [&] {
             ASSERT_NO_FATAL_FAILURE(OpenFromMain("LuckySpinButton", PopupType::LUCKY_SPIN));
             auto* spin = Popup()->GetComponent<LuckySpinSetter>();
             spin->OnButton_LuckySpin_Stop();
             ASSERT_TRUE(StepUntil([spin] { return spin->RewardShown(); }, FramesFor(6)));
         },
         [this](const Holdings& h) {
             const auto segment = static_cast<std::size_t>(Popup()->GetComponent<LuckySpinSetter>()->spinResult);
             return Plus(h, G::presentListRulletBonus.subspan(segment, 1));
         },
         [] {}},
        {"1: six hours off the wheel's wait (12 hours since the spin above)",
         1,
         [&] { ASSERT_NO_FATAL_FAILURE(OpenFromMain("LuckySpinButton", PopupType::LUCKY_SPIN)); },
         [](const Holdings& h) { return h; },
         [&] { EXPECT_EQ(UserData::LoadData("FORTUNE_WHEEL_TIME_COUNT", 0), ui.luckySpinTimeCount); }},
        {"3: the level reward again",
         3,
         [&] {
             game.rewardCoin = 7;
             game.rewardItem = {0, 2, 0, 0};
             buttons.OpenPopup_GameReward(1, 2);
             ASSERT_TRUE(StepUntil([&] { return Popup() && Popup()->popupType == PopupType::GAME_REWARD; }));
         },
         [](Holdings h) {
             h.coin += 7;
             h.boosters[1] += 2;
             return h;
         },
         [&] {
             EXPECT_FALSE(Popup()->subItem[5]->activeSelf());
             EXPECT_TRUE(Popup()->subItem[6]->activeSelf());
         }},
        {"4: one free-coin video",
         4,
         [&] { ASSERT_NO_FATAL_FAILURE(OpenFromMain("FreeCoinButton", PopupType::FREE_COIN)); },
         [](Holdings h) {
             h.coin += 10;
             return h;
         },
         [&] { EXPECT_EQ(UserData::LoadData("FREE_COIN", 0), 1); }},
        {"5: the continue after running out of shots",
         5,
         [&] {
             game.moveMoreCount = 2;
             buttons.OpenPopup_OutOfShots(2);
             ASSERT_TRUE(StepUntil([&] { return Popup() && Popup()->popupType == PopupType::OUT_OF_SHOTS; }));
         },
         [](Holdings h) {
             h.boosters[2] += 1;  // lightning and laser with the third continue
             h.boosters[3] += 1;
             return h;
         },
         [&] {
             EXPECT_EQ(Shooter()->leftBubbleCount, 5);
             EXPECT_EQ(game.moveMoreCount, 3);
             EXPECT_EQ(Popup(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.offer());
        Settle();
        Shooter()->leftBubbleCount = 0;
        const int wait = ui.luckySpinTimeCount;
        const Holdings before = Held();
        ui.OnButton_GetReward(c.slot);
        EXPECT_EQ(Held(), c.pays(before));
        c.also();
        if (c.slot == 1) {
            EXPECT_EQ(ui.luckySpinTimeCount, wait - 21600);
        }
        // Reported a second time, the video pays nothing more: its offer is gone (the wheel's wait is cut
        // again, as a second video cuts it).
        if (c.slot != 1) {
            ui.OnButton_GetReward(c.slot);
            EXPECT_EQ(Held(), c.pays(before));
        }
        if (MiddlePopupSetter* open = Popup()) open->PopupClose();
        Step(FramesFor(0.6));
        ui.currentWindow = G::window_main;
    }
}

// ---- How they look ----

TEST_F(BonusPopupsTest, EachPopupFitsThePhonesScreens) {
    struct Size {
        int width, height;
    };
    struct Shot {
        const char* name;
        const char* button;
        PopupType type;
        std::function<void()> step;  // on to the view to draw, after the popup opened
    };
    const std::vector<Shot> shots{
        {"daily", "DailyBonusButton", PopupType::DAILY_BONUS, [] {}},
        {"daily_reward", "DailyBonusButton", PopupType::DAILY_BONUS,
         [this] { Popup()->GetComponent<DailyBonusSetter>()->OnButton_DailyBonusGet(); }},
        {"daily_doubled", "DailyBonusButton", PopupType::DAILY_BONUS,
         [this] {
             UserData::SaveData("DAILY_BONUS_TIME_COUNT", 0);
             Ui()->dailyBonusTimeCount = 0;
             Popup()->GetComponent<DailyBonusSetter>()->RefreshTime();
             Popup()->GetComponent<DailyBonusSetter>()->OnButton_DailyBonusGet();
             Ui()->OnButton_GetReward(0);
         }},
        {"daily_locked", "DailyBonusButton", PopupType::DAILY_BONUS, [] {}},
        {"spin", "LuckySpinButton", PopupType::LUCKY_SPIN, [] {}},
        {"spin_reward", "LuckySpinButton", PopupType::LUCKY_SPIN,
         [this] {
             Popup()->GetComponent<LuckySpinSetter>()->OnButton_LuckySpin_Stop();
             StepUntil([this] { return Popup()->GetComponent<LuckySpinSetter>()->RewardShown(); }, FramesFor(6));
         }},
        {"spin_wait", "LuckySpinButton", PopupType::LUCKY_SPIN, [] {}},
        {"coins", "FreeCoinButton", PopupType::FREE_COIN, [] {}},
        {"coins_reward", "FreeCoinButton", PopupType::FREE_COIN, [this] { Ui()->FreeCoin_Reward(); }},
    };
    for (const Size& size : {Size{720, 1280}, Size{1080, 2340}}) {
        const std::string screenName = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(screenName);
        UserData::SaveData("DAILY_COUNT", 4);
        UserData::SaveData("DAILY_BONUS_TIME_COUNT", 0);
        UserData::SaveData("FORTUNE_WHEEL_TIME_COUNT", 0);
        SetScreen(size.width, size.height);
        Launch();
        const engine::Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            ASSERT_NO_FATAL_FAILURE(OpenFromMain(shot.button, shot.type));
            shot.step();
            Step(FramesFor(0.5));
            // The whole popup is on the screen, its close button in the corner too.
            for (const char* part : {"", "CloseButton", "Ribbon"}) {
                GameObject* object = *part ? InPopup(part) : Popup()->gameObject();
                const engine::Rect r = ScreenRect(object);
                EXPECT_GE(r.x, whole.x) << part;
                EXPECT_GE(r.y, whole.y) << part;
                EXPECT_LE(r.x + r.width, whole.width) << part;
                EXPECT_LE(r.y + r.height, whole.height) << part;
            }
            SaveShotIfAsked("PLIMBERRY_BONUS_SHOT", std::string("bonus_") + shot.name + "_" + screenName + ".png");
            Popup()->PopupClose();
            Step(FramesFor(0.6));
            Ui()->currentWindow = G::window_main;
        }
        SaveShotIfAsked("PLIMBERRY_BONUS_SHOT", "bonus_main_" + screenName + ".png");
    }
}

}  // namespace
