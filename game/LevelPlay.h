#pragma once
// The developer start of a level: straight into level N of the game scene, without the title, the main
// screen, the black fade or the "Start" popup. It builds the cell store when the scene has none yet and starts
// the level through the game manager's reset, which loads it, fits the screen to its columns and lets the
// camera find the lowest bubble; once the camera has settled the first two bubbles come and the player shoots.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

class GameManager;

class LevelPlay final : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    engine::GameObject* levelDisplay = nullptr;  // scene: the level's display (score, shots, boosters)
    int startedLevel = 0;  // the level last started, 0 before any
    bool refused = false;  // the last level asked for could not be played

    // Builds the cell store if needed and starts level `num` as soon as every block has arrived.
    void Play(int num);
    // Starts level `num` on the built store; false when the level cannot be played (the reason is logged).
    bool StartLevel(int num);

private:
    // False when the game manager and the board managers it reaches the store through are in the scene;
    // otherwise the level is refused with the reason logged.
    bool RefusedWithoutBoard(int num);
    engine::Routine Co_Play(int num);

    engine::RoutineHandle playRoutine;
};
