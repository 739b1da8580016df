#pragma once
// The developer panel of the game scene: three number fields (the cleared level to set, the level to play,
// the booster stock to give) and the buttons that use them, with the data and time resets and the instant
// clear of the level in play. Players never see it: the game manager's start-up shows it only when
// `showDebugUI` is set (the app's `--test-panel`). Beside it, on the same canvas, the pop-time overlay, shown
// only when `showPopTimeUI` is set.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class GameManager;

namespace scenes {

// Whether the game scenes built from now on set `showDebugUI` on their game manager.
void ShowTestPanelInGameScenes(bool shown);

// Builds the panel, hidden, on a canvas of its own over the popups and under the black fade, binds its
// buttons to `game`'s developer handlers and hands `game` the panel and its fields, and the pop-time log.
// Returns the panel.
engine::GameObject* BuildTestPanel(engine::Scene& scene, GameManager& game);

}  // namespace scenes
