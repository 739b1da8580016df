// The three buttons that spend coins. Short of coins nothing changes: the popup stays and the window name
// the handler blanked comes back, so the back key still answers.
#include <array>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/UIManager.h"

namespace {

constexpr int kContinueShots = 5;
constexpr int kMoreBubblesShots = 10;
constexpr int kItemPlusCount = 3;
// The extras each continue brings on top of the shots: the first none, then one more booster each time.
constexpr std::array<ItemType, 3> kContinueExtras{ItemType::lightning, ItemType::laser, ItemType::bomb};

// Blanks the window name so a second press cannot act twice; gives it back when the purchase fails.
class WindowHold final {
public:
    WindowHold() : ui(UIManager::Instance()), before(ui->currentWindow) { ui->currentWindow.clear(); }
    void Restore() { ui->currentWindow = before; }

private:
    UIManager* ui;
    std::string before;
};

void AddShots(BubbleShooter* shooter, int shots) {
    if (!shooter) return;
    shooter->leftBubbleCount += shots;
    if (shooter->leftBubbleCountLabel) shooter->leftBubbleCountLabel->text = std::to_string(shooter->leftBubbleCount);
}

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
    const auto index = static_cast<std::size_t>(step);
    PopupClose();
    game->CoinUp(-GlobalDefine::extraBubblePrice[index]);
    AddShots(game->bubbleShooter, kContinueShots);
    if (BubbleShooter* shooter = game->bubbleShooter)
        for (int i = 0; i < step; ++i) shooter->SpecialBubbleCountControl(static_cast<int>(kContinueExtras[static_cast<std::size_t>(i)]), 1);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
    if (game->levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore)
        game->levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore(GlobalDefine::extraBubbleLog[index]);
    ++game->moveMoreCount;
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
    AddShots(game->bubbleShooter, kMoreBubblesShots);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
    // Ten more shots are offered once a level: the button goes.
    if (game->levelHooks.uiManagerSlidePlusShotsOut) game->levelHooks.uiManagerSlidePlusShotsOut();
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
    if (BubbleShooter* shooter = game->bubbleShooter) shooter->SpecialBubbleCountControl(booster, kItemPlusCount);
    game->CoinUp(-GlobalDefine::specialBubblePrice[static_cast<std::size_t>(booster)]);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
}
