/*
 * Switches the daily bonus screen between collecting, counting down and showing the reward. The
 * countdown is UIManager's; RefreshTime copies it at a fixed interval and right after a collect.
 * Whether rewardObject is shown serves as the state: collecting needs it hidden, and OK needs it
 * shown.
 */
#include "ui/DailyBonusSetter.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "ui/DailyItemSetter.h"
#include "ui/RefreshEvery.h"
#include "ui/Shown.h"
#include "ui/UIManager.h"

namespace {

AudioManager* Audio() { return GameManager::Instance()->audioManager; }

}  // namespace

void DailyBonusSetter::Awake() {
    UIManager::Instance()->dailyBonusSetter = this;
    SetShown(rewardObject, false);
    RefreshDays();
    RefreshTime();
}

void DailyBonusSetter::Start() { StartCoroutine(RefreshEvery(oneSecond, [this] { RefreshTime(); })); }

void DailyBonusSetter::RefreshDays() {
    todayIndex = UserData::LoadData("DAILY_COUNT", 0);
    for (const engine::Ref<DailyItemSetter>& day : dailyItemSetters)
        if (DailyItemSetter* d = day.Get()) d->Refresh(todayIndex);
}

void DailyBonusSetter::RefreshTime() {
    timeCount = UIManager::Instance()->dailyBonusTimeCount;
    // The two collect buttons swap: entry 0 shows when the bonus is ready, entry 1 while time
    // remains. At zero the text is left as it was.
    const bool waiting = timeCount > 0;
    SetShown(collectButton[0], !waiting);
    SetShown(collectButton[1], waiting);
    SetShown(remainTimeObject, waiting);
    if (engine::Text* text = remainTimeText.Get(); text && waiting)
        text->text = UIManager::RemainTimeText(timeCount);
}

// The day counts from 0, as an index into rewardItems. One outside the list hides all the items
// but still shows the reward object.
void DailyBonusSetter::ShowReward(int day) {
    for (std::size_t i = 0; i < rewardItems.size(); ++i) SetShown(rewardItems[i], static_cast<int>(i) == day);
    SetShown(rewardObject, true);
}

bool DailyBonusSetter::RewardShown() const { return IsShown(rewardObject); }

// The offer is read from the first button's visibility, so ShowDoubled(true) also withdraws it.
bool DailyBonusSetter::DoubleOffered() const { return RewardShown() && IsShown(rewardButton[0]); }

void DailyBonusSetter::ShowDoubled(bool doubled) {
    SetShown(rewardButton[0], !doubled);
    SetShown(rewardButton[1], doubled);
}

void DailyBonusSetter::OnButton_DailyBonusGet() {
    UIManager* ui = UIManager::Instance();
    // Paid once a day: a second tap finds the new countdown already running.
    if (ui->dailyBonusTimeCount > 0 || RewardShown()) return;
    ui->currentWindow.clear();
    if (AudioManager* audio = Audio()) audio->GetSoundPlay();
    // Brings back the first reward button, which an earlier doubled reward may have left hidden.
    ShowDoubled(false);
    ui->OpenDailyRewardWindow();
    ui->OpenWindow(GlobalDefine::window_daily_bonus_reward);
    ui->DailyBonusGet(1);
    // Swaps the collect buttons at once instead of at the next tick.
    RefreshTime();
}

void DailyBonusSetter::OnButton_DailyBonusOK() {
    if (!RewardShown()) return;
    UIManager* ui = UIManager::Instance();
    ui->currentWindow.clear();
    if (AudioManager* audio = Audio()) audio->PopupSoundPlay();
    ui->OpenWindow(GlobalDefine::window_daily_bonus);
    SetShown(rewardObject, false);
}
