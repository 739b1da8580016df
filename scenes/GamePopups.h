#pragma once
// The popups of the game scene: the register with its openers under the popup canvas, the main button
// manager that opens them, and the templates of the level's popups and of the clear popup.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

void BuildPopups(engine::Scene& scene, engine::GameObject* popupCanvas);

}  // namespace scenes
