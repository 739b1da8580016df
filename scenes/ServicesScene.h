#pragma once
// The outside services' objects of the game scene: the services manager with its four event wrappers, the
// ad mediation with one reward button per reward slot, the tracking consent, the third analytics service,
// the two game-service wrappers and the local reminders; and the wires from the start-up, the shell, the
// popups and the board to them.
namespace engine {
class GameObject;
}

namespace scenes {

struct GameSceneObjects;

// Builds the services under `managers` and wires them into the scene's managers.
void BuildServices(engine::GameObject* managers, const GameSceneObjects& objects);

}  // namespace scenes
