#pragma once
// The one place where the board's hooks meet the game scene's managers: what the landing, the match search,
// the camera and the shooter ask of the game manager, the interface state and the shooter.
class BubbleShooter;
class CellManager;
class GameManager;
class LevelPlay;
class UIManager;

namespace scenes {

struct GameSceneObjects;

// The level start's and the exits' calls into the interface shell: the black fade, the window names, the
// screen swaps at full black and the screen fit.
void WireLevelHooks(const GameSceneObjects& objects);

void WireBoardHooks(CellManager& cellManager, GameManager& gameManager, BubbleShooter& shooter, UIManager& ui,
                    LevelPlay& levelPlay);

}  // namespace scenes
