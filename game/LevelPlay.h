#pragma once
// The developer start of a level: straight into level N of the game scene, without the title, the main
// screen, the black fade or the "Start" popup. It builds the cell store when the scene has none yet, loads the
// level into the game manager and the shooter, fits the camera to the level's columns, lets the camera find
// the lowest bubble and, once it has settled, loads the first two bubbles and lets the player shoot.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

class GameManager;

class LevelPlay final : public engine::Component {
public:
    // Canvas units of the strip at the bottom of the screen the shooter stands in.
    static constexpr float kShooterAreaHeight = 200;

    GameManager* gameManager = nullptr;
    float topBarSpriteWidth = 100;  // scene: the pixels across of the bar above the board, at 100 a unit
    float topBarHeight = 0;         // scene: canvas units of the interface's top bar, which the board lies below
    engine::GameObject* levelDisplay = nullptr;  // scene: the level's display (score, shots, boosters)
    int startedLevel = 0;  // the level last started, 0 before any
    bool refused = false;  // the last level asked for could not be played

    // Builds the cell store if needed and starts level `num` as soon as every block has arrived.
    void Play(int num);
    // Starts level `num` on the built store; false when the level cannot be played (the reason is logged).
    bool StartLevel(int num);
    // The camera has settled on the new level: the first two bubbles are loaded and the level is on.
    void GameStarted();
    // Fits the camera, the shooter and the board's frame to the screen and the level's columns.
    void FitScreen();

private:
    // False when the game manager and the board managers it reaches the store through are in the scene;
    // otherwise the level is refused with the reason logged.
    bool RefusedWithoutBoard(int num);
    engine::Routine Co_Play(int num);

    engine::RoutineHandle playRoutine;
};
