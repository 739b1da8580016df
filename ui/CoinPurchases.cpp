#include "ui/CoinPurchases.h"

#include <array>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"

namespace coin_purchase {

namespace {

constexpr int kContinueShots = 5;
constexpr int kMoreBubblesShots = 10;
constexpr int kItemPlusCount = 3;
// The extras each continue brings on top of the shots: the first none, then one more booster each time.
constexpr std::array<ItemType, 3> kContinueExtras{ItemType::lightning, ItemType::laser, ItemType::bomb};

void AddShots(BubbleShooter* shooter, int shots) {
    if (!shooter) return;
    shooter->leftBubbleCount += shots;
    if (shooter->leftBubbleCountLabel) shooter->leftBubbleCountLabel->text = std::to_string(shooter->leftBubbleCount);
}

}  // namespace

int ContinuePrice(const GameManager& game) {
    const int step = game.moveMoreCount;
    if (step < 0 || step >= static_cast<int>(GlobalDefine::extraBubblePrice.size())) return -1;
    return GlobalDefine::extraBubblePrice[static_cast<std::size_t>(step)];
}

void PayContinue(GameManager& game, std::string_view analyticsLabel) {
    const int step = game.moveMoreCount;
    game.CoinUp(-ContinuePrice(game));
    AddShots(game.bubbleShooter, kContinueShots);
    if (BubbleShooter* shooter = game.bubbleShooter)
        for (int i = 0; i < step; ++i) shooter->SpecialBubbleCountControl(static_cast<int>(kContinueExtras[static_cast<std::size_t>(i)]), 1);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
    if (game.levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore) game.levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore(analyticsLabel);
    ++game.moveMoreCount;
}

bool CanBuyMoreBubbles(const GameManager& game) { return game.coin >= GlobalDefine::moreBubblePrice; }

void PayMoreBubbles(GameManager& game) {
    game.plusBubble = true;
    game.CoinUp(-GlobalDefine::moreBubblePrice);
    AddShots(game.bubbleShooter, kMoreBubblesShots);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
    if (game.levelHooks.uiManagerSlidePlusShotsOut) game.levelHooks.uiManagerSlidePlusShotsOut();
}

bool CanBuyItem(const GameManager& game, int booster) {
    return booster >= 0 && booster < static_cast<int>(GlobalDefine::specialBubblePrice.size()) &&
           game.coin >= GlobalDefine::specialBubblePrice[static_cast<std::size_t>(booster)];
}

void PayItem(GameManager& game, int booster) {
    if (BubbleShooter* shooter = game.bubbleShooter) shooter->SpecialBubbleCountControl(booster, kItemPlusCount);
    game.CoinUp(-GlobalDefine::specialBubblePrice[static_cast<std::size_t>(booster)]);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
}

}  // namespace coin_purchase
