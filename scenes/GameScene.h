#pragma once
// The object tree of "02.GameScene" as far as the board needs it now: the camera, the cell box with the
// roof colliders and the blocks' parent, the side walls, the scene's managers of the board (PoolManager,
// CellManager, ResourceManager, CellMaker) and the loading panel with its gauge.
#include <array>

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

class BubbleShooter;
class CellMaker;
class CellManager;
class PoolManager;
class ResourceManager;

namespace scenes {

struct GameSceneObjects {
    engine::Camera* camera = nullptr;
    engine::GameObject* cellBox = nullptr;
    PoolManager* poolManager = nullptr;
    CellManager* cellManager = nullptr;
    ResourceManager* resourceManager = nullptr;
    CellMaker* cellMaker = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    BubbleShooter* bubbleShooter = nullptr;
};

// The physics layer of the side walls ("LineReflectWall"); the cells' layers are CellControl's.
inline constexpr int kLayerLineReflectWall = 10;

// Builds the tree in `scene` (registers the grid blocks and the board's templates and sprites first).
GameSceneObjects BuildGameScene(engine::Scene& scene);

}  // namespace scenes
