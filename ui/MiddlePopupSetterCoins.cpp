// The three buttons that spend coins. Short of coins nothing changes: the popup stays and the window name
// the handler blanked comes back, so the back key still answers.
#include <string>

#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "game/Offers.h"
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
    const int step = game->moveMoreCount;
    WindowHold hold;
    if (step < 0 || step >= static_cast<int>(GlobalDefine::extraBubblePrice.size()) ||
        game->coin < GlobalDefine::extraBubblePrice[static_cast<std::size_t>(step)]) {
        hold.Restore();
        return;
    }
    PopupClose();
    game->CoinUp(-GlobalDefine::extraBubblePrice[static_cast<std::size_t>(step)]);
    game->PayContinue();
}

void MiddlePopupSetter::OnButton_Game_MoreBubbles() {
    GameManager* game = GameManager::Instance();
    WindowHold hold;
    if (game->coin < GlobalDefine::moreBubblePrice) {
        hold.Restore();
        return;
    }
    PopupClose();
    game->plusBubble = true;
    game->CoinUp(-GlobalDefine::moreBubblePrice);
    if (BubbleShooter* shooter = game->bubbleShooter) shooter->AddShots(Offers::moreBubblesShots);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
    // More shots are offered once a level: the button goes.
    if (BubbleShooter* shooter = game->bubbleShooter) shooter->SlidePlusButton(false);
}

void MiddlePopupSetter::OnButton_Game_ItemPlus() {
    GameManager* game = GameManager::Instance();
    WindowHold hold;
    const int booster = subItemIndex;
    if (booster < 0 || booster >= static_cast<int>(GlobalDefine::specialBubblePrice.size()) ||
        game->coin < GlobalDefine::specialBubblePrice[static_cast<std::size_t>(booster)]) {
        hold.Restore();
        return;
    }
    PopupClose();
    if (BubbleShooter* shooter = game->bubbleShooter) shooter->SpecialBubbleCountControl(booster, Offers::itemPlusCount);
    game->CoinUp(-GlobalDefine::specialBubblePrice[static_cast<std::size_t>(booster)]);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
}
