/*
 * Takes prices from GlobalDefine and the balance from GameManager, and pays by passing CoinUp a
 * negative amount. The Pay functions test neither balance nor index, so the caller has to run the
 * matching check first.
 */
#include "ui/CoinPurchases.h"

#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "game/Offers.h"
#include "ui/UIManager.h"

namespace coin_purchase {

int ContinuePrice(const GameManager& game) {
    const int step = game.moveMoreCount;
    if (step < 0 || step >= Offers::continueOffers) return -1;
    return GlobalDefine::extraBubblePrice[static_cast<std::size_t>(step)];
}

// Needs a continue that is still on offer: the price is negated, so the -1 of ContinuePrice would
// become CoinUp(1). The coins are taken at the current moveMoreCount, before the game manager pays
// out.
void PayContinue(GameManager& game, std::string_view analyticsLabel) {
    game.CoinUp(-ContinuePrice(game));
    game.PayContinue(analyticsLabel);
}

bool CanBuyMoreBubbles(const GameManager& game) { return game.coin >= GlobalDefine::moreBubblePrice; }

void PayMoreBubbles(GameManager& game) {
    game.plusBubble = true;
    game.CoinUp(-GlobalDefine::moreBubblePrice);
    if (BubbleShooter* shooter = game.bubbleShooter) shooter->AddShots(Offers::moreBubblesShots);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
    // More shots are sold once a level: the button goes.
    if (BubbleShooter* shooter = game.bubbleShooter) shooter->SlidePlusButton(false);
}

// The range is tested before the price is read, so an unknown booster gives false without touching
// the array.
bool CanBuyItem(const GameManager& game, int booster) {
    return booster >= 0 && booster < static_cast<int>(GlobalDefine::specialBubblePrice.size()) &&
           game.coin >= GlobalDefine::specialBubblePrice[static_cast<std::size_t>(booster)];
}

void PayItem(GameManager& game, int booster) {
    if (BubbleShooter* shooter = game.bubbleShooter) shooter->SpecialBubbleCountControl(booster, Offers::itemPlusCount);
    game.CoinUp(-GlobalDefine::specialBubblePrice[static_cast<std::size_t>(booster)]);
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
}

}  // namespace coin_purchase
