/*
 * Draws the prize in Awake, then derives the popup's look from it and from UIManager's countdown.
 * Awake sets the wheel's rest angle and the prize item once; RefreshTime, rerun each second from
 * Start and again after a stop, chooses between the stop buttons and the waiting view. The
 * countdown and the stopping flag belong to UIManager, and timeCount is just a copy.
 */
#include "ui/LuckySpinSetter.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DateTicks.h"
#include "game/GameManager.h"
#include "ui/RefreshEvery.h"
#include "ui/Shown.h"
#include "ui/UIManager.h"

// Takes the first row whose lastDraw reaches the draw, so the table must stay in ascending order.
// A draw of 50 passes 28 and 45 and stops at 54, segment 1; above 100 the last row answers.
int LuckySpinSetter::SegmentFor(int draw) {
    for (const Chance& chance : kChances)
        if (draw <= chance.lastDraw) return chance.segment;
    return kChances.back().segment;
}

void LuckySpinSetter::Awake() {
    UIManager* ui = UIManager::Instance();
    ui->luckySpinSetter = this;
    SetShown(rewardObject, false);
    SetShown(waitObject, ui->luckySpinTimeCount != 0);
    // The prize is fixed before the wheel turns: stopping early or late does not change it.
    const int64_t ticks = DateTicks::Of(engine::Engine::Current().clock().LocalNow());
    engine::Random::InitState(static_cast<int>(static_cast<uint32_t>(ticks)));
    spinResult = SegmentFor(engine::Random::Range(1, 101));
    for (std::size_t i = 0; i < rewardItems.size(); ++i) SetShown(rewardItems[i], static_cast<int>(i) == spinResult);
    SetShown(rewardButton[0], true);
    SetShown(rewardButton[1], false);
    // With eight segments a step is 45 degrees, so segment 3 gives 135.
    if (engine::GameObject* rotater = rotaterObject.Get())
        rotater->transform()->localRotation = kSegmentDegrees * static_cast<float>(spinResult);
    RefreshTime();
}

void LuckySpinSetter::Start() { StartCoroutine(RefreshEvery(oneSecond, [this] { RefreshTime(); })); }

void LuckySpinSetter::RefreshTime() {
    const UIManager* ui = UIManager::Instance();
    timeCount = ui->luckySpinTimeCount;
    const bool waiting = timeCount > 0;
    SetShown(stopButton[0], !waiting && !ui->spinnerStop);
    SetShown(stopButton[1], !waiting && ui->spinnerStop);
    SetShown(waitObject, waiting);
    SetShown(remainTimeObject, waiting);
    if (engine::Text* text = remainTimeText.Get(); text && waiting)
        text->text = UIManager::RemainTimeText(timeCount);
}

bool LuckySpinSetter::RewardShown() const { return IsShown(rewardObject); }

// The first reward button's visibility is the record of the offer, so ShowPaidAgain ends it by
// hiding that button.
bool LuckySpinSetter::AgainOffered() const { return RewardShown() && IsShown(rewardButton[0]); }

void LuckySpinSetter::ShowPaidAgain() {
    SetShown(rewardButton[0], false);
    SetShown(rewardButton[1], true);
}

void LuckySpinSetter::OnButton_LuckySpin_Stop() {
    UIManager* ui = UIManager::Instance();
    // One stop per spin: a second tap finds the wheel already stopping (or the prize paid).
    if (ui->spinnerStop || ui->luckySpinTimeCount > 0 || RewardShown()) return;
    // A blank name keeps the back key dead until another window name is set.
    ui->currentWindow.clear();
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->ClickSoundPlay();
    ui->StopSpinner();
    RefreshTime();
}
