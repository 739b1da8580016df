// The three buttons that spend coins. Short of coins nothing changes: the popup stays and the window name
// the handler blanked comes back, so the back key still answers.
#include <string>

#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "ui/CoinPurchases.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/UIManager.h"

namespace {

// Blanks the window name so a second press cannot act twice; gives it back when the purchase fails.
class WindowHold final {
public:
    WindowHold() : ui(UIManager::Instance()), before(ui->currentWindow) { ui->currentWindow.clear(); }
    void Restore() { ui->currentWindow = before; }

private:
    UIManager* ui;
    std::string before;
};

}  // namespace

void MiddlePopupSetter::OnButton_Game_OutOfShots_Plus() {
    GameManager* game = GameManager::Instance();
    WindowHold hold;
    const int price = coin_purchase::ContinuePrice(*game);
    if (price < 0 || game->coin < price) {
        hold.Restore();
        return;
    }
    PopupClose();
    coin_purchase::PayContinue(*game, GlobalDefine::extraBubbleLog[static_cast<std::size_t>(game->moveMoreCount)]);
}

void MiddlePopupSetter::OnButton_Game_MoreBubbles() {
    GameManager* game = GameManager::Instance();
    WindowHold hold;
    if (!coin_purchase::CanBuyMoreBubbles(*game)) {
        hold.Restore();
        return;
    }
    PopupClose();
    coin_purchase::PayMoreBubbles(*game);
}

void MiddlePopupSetter::OnButton_Game_ItemPlus() {
    GameManager* game = GameManager::Instance();
    WindowHold hold;
    const int booster = subItemIndex;
    if (!coin_purchase::CanBuyItem(*game, booster)) {
        hold.Restore();
        return;
    }
    PopupClose();
    coin_purchase::PayItem(*game, booster);
}
