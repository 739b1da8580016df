#pragma once
// The popups of the game scene: the register with its openers under the popup canvas, the main button
// manager that opens them, the templates of the level's popups and of the clear popup, and the game's
// requests for them (the "Start" banner, out of shots, fail, clear, first-clear reward).
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class GameManager;

namespace scenes {

void BuildPopups(engine::Scene& scene, engine::GameObject* popupCanvas);
// Points the game manager's popup requests at the register; only a game scene that runs its start-up.
void WirePopupHooks(GameManager& game);

}  // namespace scenes
