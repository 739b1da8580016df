#pragma once
// What the popups sell for coins during a level, for every popup that sells it (the middle popups and the
// legacy panels): the continue after the last shot (what it pays is the game manager's, as for a continue
// bought with a video), ten more shots, and three of one booster. Each is checked first and then paid;
// a check that fails changes nothing.
#include <string_view>

class GameManager;

namespace coin_purchase {

// The price of the continue the level is at; -1 past the fourth.
int ContinuePrice(const GameManager& game);
// Pays the continue: its coins, then what GameManager::PayContinue pays.
void PayContinue(GameManager& game, std::string_view analyticsLabel);

bool CanBuyMoreBubbles(const GameManager& game);
// Pays the ten more shots; the plus-shots button slides away (they are sold once a level).
void PayMoreBubbles(GameManager& game);

bool CanBuyItem(const GameManager& game, int booster);
void PayItem(GameManager& game, int booster);

}  // namespace coin_purchase
