#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "foundation/GlobalDefine.h"
#include "ui/CleanButton.h"
#include "ui/DailyBonusSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

void Press(CleanButton& button) { button.onClicked.Invoke(); }

// A popup whose window has moved on to one of its own next steps still owns the back key there.
bool IsOwnNextStep(const std::string& own, const std::string& settled) {
    using G = GlobalDefine;
    if (own == G::window_spinner) return settled == G::window_spinner_reward || settled == G::window_spinner_reward2;
    if (own == G::window_free_coin_alert) return settled == G::window_free_coin_reward;
    if (own == G::window_rate) return settled == G::window_rate_thanks;
    return false;
}

}  // namespace

void MiddlePopupSetter::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButton();
}

void MiddlePopupSetter::BackButton() {
    CleanButton* button = backButton.Get();
    if (!button || !button->gameObject()->activeInHierarchy()) return;
    const UIManager* ui = UIManager::Instance();
    // A blank name is a window still settling: the press is too early to mean anything.
    if (ui->currentWindow.empty()) return;
    if (PopupList::Instance()->currentWindow == currentWindow || IsOwnNextStep(currentWindow, ui->currentWindow)) {
        Press(*button);
        return;
    }
    // The daily bonus's reward view goes back to the days rather than closing the popup.
    using G = GlobalDefine;
    const bool dailyReward = ui->currentWindow == G::window_daily_bonus_reward || ui->currentWindow == G::window_daily_bonus_reward2;
    if (currentWindow == G::window_daily_bonus && dailyReward)
        if (DailyBonusSetter* daily = GetComponent<DailyBonusSetter>()) daily->OnButton_DailyBonusOK();
}
