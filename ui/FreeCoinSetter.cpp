/*
 * Mirrors UIManager's count and countdown in the popup once a second; a tap checks the manager's
 * own count before asking for a video.
 */
#include "ui/FreeCoinSetter.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "ui/RewardVideo.h"
#include "ui/RefreshEvery.h"
#include "ui/Shown.h"
#include "ui/UIManager.h"

void FreeCoinSetter::Awake() {
    UIManager::Instance()->freeCoinSetter = this;
    SetShown(rewardObject, false);
    Refresh();
}

void FreeCoinSetter::Start() { StartCoroutine(RefreshEvery(oneSecond, [this] { Refresh(); })); }

void FreeCoinSetter::Refresh() {
    const UIManager* ui = UIManager::Instance();
    freeCoinCount = ui->freeCoinCount;
    freeCoinTimeCount = ui->freeCoinTimeCount;
    // Reaching the limit already ends the offer: with a limit of 5, count 4 still shows the video.
    const bool usedUp = freeCoinCount >= GlobalDefine::freeCountLimit;
    SetShown(collectButton[0], !usedUp);
    SetShown(collectButton[1], usedUp);
    SetShown(remainTimeObject, usedUp);
    if (engine::Text* text = remainTimeText.Get(); text && usedUp)
        text->text = UIManager::RemainTimeText(freeCoinTimeCount);
}

void FreeCoinSetter::ShowReward(int item) {
    // Setting every item clears an earlier reward; an index outside 0 to 4 shows none.
    for (std::size_t i = 0; i < rewardItems.size(); ++i) SetShown(rewardItems[i], static_cast<int>(i) == item);
    SetShown(rewardObject, true);
}

bool FreeCoinSetter::RewardShown() const { return IsShown(rewardObject); }

void FreeCoinSetter::OnButton_FreeCoin() {
    UIManager* ui = UIManager::Instance();
    // The live count decides, since the shown copy may be a second old.
    if (ui->freeCoinCount >= GlobalDefine::freeCountLimit) {
        if (AudioManager* audio = GameManager::Instance()->audioManager) audio->ErrorSoundPlay();
        return;
    }
    // Cleared after the limit check, so a refused tap keeps the window name.
    ui->currentWindow.clear();
    RewardVideo::request(RewardVideo::freeCoins);
}
