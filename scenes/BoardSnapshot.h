#pragma once
// The board snapshot's parts in the game scene: the capture area, a square as wide as the screen laid over
// the board from just above its first visible row down (the camera places it at each level start), and the
// snapshot component, which keeps the pictures as "Snapshots/LevelData_{n}.jpg" at JPG quality 100.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class CellManager;

namespace scenes {

// The area on `gameCanvas` (the level's own canvas, under its display) and the component in `managers`;
// the board's camera is handed the area's placing.
void BuildBoardSnapshot(engine::GameObject* gameCanvas, engine::GameObject* managers, CellManager& cells);

}  // namespace scenes
