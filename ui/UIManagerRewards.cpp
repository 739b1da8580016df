// What the three timed bonuses pay, and the rewards of the rewarded videos by reward slot. A collect adds
// its wait to the countdown and stores it at once; each video reward is paid only while the offer it was
// asked for still stands, so a reward reported twice pays once.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "ui/DailyBonusSetter.h"
#include "ui/FreeCoinSetter.h"
#include "ui/LuckySpinSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/RewardVideo.h"
#include "ui/Shown.h"
#include "ui/UIManager.h"

namespace {

constexpr int kDailyBonusWait = 86400;    // a day
constexpr int kLuckySpinWait = 43200;     // 12 hours
constexpr int kLuckySpinSkip = 21600;     // 6 hours off the wheel's wait for a video
// The level reward popup's parts: the video offer, and what stands in its place once it paid.
constexpr std::size_t kLevelRewardOffer = 5;
constexpr std::size_t kLevelRewardPaidAgain = 6;

engine::DateTime Now() { return engine::Engine::Current().clock().LocalNow(); }

AudioManager* Audio() { return GameManager::Instance()->audioManager; }

void PlayGetSound() {
    if (AudioManager* audio = Audio()) audio->GetSoundPlay();
}

// Pays the rows `multiplier` times over: coins and the four boosters; other kinds are left out.
void PayRows(RewardTable rows, int multiplier) {
    GameManager* game = GameManager::Instance();
    for (const RewardRow& row : rows) {
        const int count = row.count * multiplier;
        Debug::Log("Item : {0} / Count : {1}", row.kind, count);
        if (row.kind == RewardRow::Coin) {
            game->CoinUp(count);
        } else if (row.kind >= 0 && row.kind < 4) {
            if (BubbleShooter* shooter = game->bubbleShooter) shooter->SpecialBubbleCountControl(row.kind, count);
        }
    }
}

// The middle popup on top when it is of `type`.
MiddlePopupSetter* TopPopup(PopupType type) {
    auto* popup = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get());
    return popup && popup->popupType == type ? popup : nullptr;
}

bool PartShown(const MiddlePopupSetter& popup, std::size_t part) { return part < popup.subItem.size() && IsShown(popup.subItem[part]); }

void ShowPart(MiddlePopupSetter& popup, std::size_t part, bool shown) {
    if (part < popup.subItem.size()) SetShown(popup.subItem[part], shown);
}

void Refused(int slot) { Debug::LogWarning("Reward slot {0}: its offer is no longer up, nothing paid", slot); }

}  // namespace

// ---- Daily bonus ----

void UIManager::DailyBonusGet(int multiplier) {
    const int day = UserData::LoadData("DAILY_COUNT", 0);
    const bool inCycle = day >= 0 && day < GlobalDefine::DAILYBONUS_COUNT;
    if (inCycle) PresentDailyBonusItem(day, multiplier);
    else Debug::LogWarning("Daily bonus day {0} is not in the cycle: nothing paid, the cycle starts again", day);
    UserData::SaveData("DAILY_COUNT", inCycle && day + 1 < GlobalDefine::DAILYBONUS_COUNT ? day + 1 : 0);
    // Stored now, not at the next tick: a restart in between must not find the bonus still there.
    dailyBonusTimeCount = ClampCountdown(int64_t{dailyBonusTimeCount} + kDailyBonusWait);
    StoreCountdowns();
    pushManagerDailyRewardPush();
    if (DailyBonusSetter* popup = dailyBonusSetter.Get()) popup->RefreshDays();
    RefreshBonusLabels(Now());
    RefreshBonusBadges();
}

void UIManager::PresentDailyBonusItem(int day, int multiplier) {
    if (day < 0 || day >= GlobalDefine::DAILYBONUS_COUNT) return;
    PayRows(GlobalDefine::presentListDailyBonus[static_cast<std::size_t>(day)], multiplier);
    RefreshMyItems();
}

void UIManager::OpenDailyRewardWindow() {
    if (DailyBonusSetter* popup = dailyBonusSetter.Get()) popup->ShowReward(UserData::LoadData("DAILY_COUNT", 0));
}

// ---- Lucky spin ----

void UIManager::StopSpinner() { spinnerStop = true; }

void UIManager::OpenSpinnerRewardWindow() {
    LuckySpinSetter* popup = luckySpinSetter.Get();
    if (!popup || popup->RewardShown()) return;
    PlayGetSound();
    SetShown(popup->rewardObject, true);
    PresentRulletBonusItem(popup->spinResult, 1);
    luckySpinTimeCount = ClampCountdown(int64_t{luckySpinTimeCount} + kLuckySpinWait);
    StoreCountdowns();
    RefreshBonusLabels(Now());
    RefreshBonusBadges();
    popup->RefreshTime();
    OpenWindow(GlobalDefine::window_spinner_reward);
}

void UIManager::PresentRulletBonusItem(int segment, int multiplier) {
    const RewardTable segments = GlobalDefine::presentListRulletBonus;
    if (segment < 0 || segment >= static_cast<int>(segments.size())) return;
    PayRows(segments.subspan(static_cast<std::size_t>(segment), 1), multiplier);
    RefreshMyItems();
}

void UIManager::SpinnerDoubleRewardGet() {
    LuckySpinSetter* popup = luckySpinSetter.Get();
    if (!popup || !popup->AgainOffered()) return Refused(RewardVideo::luckySpinAgain);
    PresentRulletBonusItem(popup->spinResult, 1);
    popup->ShowPaidAgain();
    OpenWindow(GlobalDefine::window_spinner_reward2);
}

void UIManager::LuckySpinTimeSkip() {
    luckySpinTimeCount = ClampCountdown(int64_t{luckySpinTimeCount} - kLuckySpinSkip);
    StoreCountdowns();
    RefreshBonusLabels(Now());
    if (LuckySpinSetter* popup = luckySpinSetter.Get()) popup->RefreshTime();
}

// ---- Free coins ----

void UIManager::FreeCoin_Reward() {
    const engine::DateTime now = Now();
    RefreshFreeCoinDay(now);
    if (freeCoinCount >= GlobalDefine::freeCountLimit) return Refused(RewardVideo::freeCoins);
    // The video was asked for from the popup's offer; once it paid, the reward view stands over the offer.
    if (FreeCoinSetter* popup = freeCoinSetter.Get(); !popup || popup->RewardShown()) return Refused(RewardVideo::freeCoins);
    ++freeCoinCount;
    UserData::SaveData("FREE_COIN", freeCoinCount);
    UserData::SaveData("FREE_COIN_DAY", now.day);
    RefreshBonusLabels(now);
    RefreshBonusBadges();
    PlayGetSound();
    OpenWindow(GlobalDefine::window_free_coin_reward);
    GameManager* game = GameManager::Instance();
    int item = 0;
    if (freeCoinCount == GlobalDefine::freeCountLimit) {
        // The day's last video adds a booster of the four, drawn evenly.
        const int booster = engine::Random::Range(0, 4);
        Debug::Log("Item : {0} / Count : {1}", booster, GlobalDefine::rewardFreeBubble);
        game->CoinUp(GlobalDefine::rewardFreeCoin);
        if (BubbleShooter* shooter = game->bubbleShooter) shooter->SpecialBubbleCountControl(booster, GlobalDefine::rewardFreeBubble);
        item = booster + 1;
    } else {
        game->CoinUp(GlobalDefine::rewardFreeCoin);
    }
    RefreshMyItems();
    if (FreeCoinSetter* popup = freeCoinSetter.Get()) {
        popup->ShowReward(item);
        popup->Refresh();
    }
}

// ---- Rewarded videos ----

void UIManager::OnButton_GetReward(int slot) {
    Debug::Log("Reward slot : {0}", slot);
    switch (slot) {
        case RewardVideo::dailyBonusTwice: {
            DailyBonusSetter* popup = dailyBonusSetter.Get();
            if (!popup || !popup->DoubleOffered()) return Refused(slot);
            PlayGetSound();
            // A collect of its own: the day the cycle points to now, twice, and the cycle and the wait go on.
            popup->ShowDoubled(true);
            OpenDailyRewardWindow();
            currentWindow.clear();
            OpenWindow(GlobalDefine::window_daily_bonus_reward2);
            DailyBonusGet(2);
            popup->RefreshTime();
            return;
        }
        case RewardVideo::luckySpinSkip: LuckySpinTimeSkip(); return;
        case RewardVideo::luckySpinAgain:
            if (LuckySpinSetter* popup = luckySpinSetter.Get(); popup && popup->AgainOffered()) PlayGetSound();
            SpinnerDoubleRewardGet();
            return;
        case RewardVideo::levelRewardAgain: {
            MiddlePopupSetter* popup = TopPopup(PopupType::GAME_REWARD);
            if (!popup || !PartShown(*popup, kLevelRewardOffer)) return Refused(slot);
            GameManager::Instance()->RewardCollect(true);
            ShowPart(*popup, kLevelRewardOffer, false);
            ShowPart(*popup, kLevelRewardPaidAgain, true);
            return;
        }
        case RewardVideo::freeCoins: FreeCoin_Reward(); return;
        case RewardVideo::freeContinue:
            // The continue closes the popup that offered it: a second report finds none.
            if (!TopPopup(PopupType::OUT_OF_SHOTS)) return Refused(slot);
            GameManager::Instance()->PlusShootBubbleReward();
            return;
        default: Debug::LogWarning("Unknown reward slot : {0}", slot); return;
    }
}
