#pragma once
// What the player presses in a level besides the board: each booster button takes its booster (or offers
// more of it when none is left), a dimmed plate covers the boosters the level does not allow, and while a
// booster is taken the booster bar slides away and a cancel button puts the shot back.
#include "scenes/GameHud.h"

class BubbleShooter;
class GameManager;
struct BoardHooks;

namespace scenes {

// Adds the booster buttons' presses, their locks and the cancel button to the display, gives the game its
// use buttons and locks, and points the shooter's booster requests (the bar, the cancel button, the
// booster popup and the swap's sound) at them.
void BuildBoosterControls(const GameHudObjects& hud, GameManager& game, BoardHooks& hooks);

}  // namespace scenes
