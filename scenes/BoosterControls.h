#pragma once
// What the player presses in a level besides the board: each booster button takes its booster (or offers
// more of it when none is left), a dimmed plate covers the boosters the level does not allow, while a
// booster is taken the booster bar slides away and a cancel button puts the shot back, and a plus button on
// the shots badge offers more shots when ten are left.
#include "scenes/GameHud.h"

class GameManager;

namespace scenes {

// Adds the booster buttons' presses, their locks, the cancel button and the plus-shots button to the
// display, and gives the game its use buttons and locks, the shell the booster bar and the cancel button,
// and the shooter the plus-shots button. The game manager must hold its shell and its shooter.
void BuildBoosterControls(const GameHudObjects& hud, GameManager& game);

}  // namespace scenes
