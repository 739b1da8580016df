#pragma once
// The object tree of "02.GameScene" as far as the level play needs it now: the camera, the cell box with the
// roof colliders and the blocks' parent, the side walls, the scene's managers (GameManager, UIManager,
// VersionManager, UserData, PoolManager, CellManager, ResourceManager, CellMaker, AudioManager, the developer
// start), the level's background behind the board, the roof bar, the shooter with its guide line, the game
// canvas with the level's touch area, the level's display (shown from the level start on) and the loading
// panel with its gauge. Its seams are filled last (GameSceneWiring).
#include <array>

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

class BubbleShooter;
class CellMaker;
class CellManager;
class GameManager;
class LevelPlay;
class PoolManager;
class ResourceManager;
class TutorialManager;
class UIManager;

namespace scenes {

class TouchArea;

struct GameSceneObjects {
    engine::Camera* camera = nullptr;
    engine::GameObject* cellBox = nullptr;
    PoolManager* poolManager = nullptr;
    CellManager* cellManager = nullptr;
    ResourceManager* resourceManager = nullptr;
    CellMaker* cellMaker = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    BubbleShooter* bubbleShooter = nullptr;
    GameManager* gameManager = nullptr;
    UIManager* uiManager = nullptr;
    LevelPlay* levelPlay = nullptr;
    engine::GameObject* gameCanvas = nullptr;  // the level's interface, under every popup and the loading panel
    TouchArea* touchArea = nullptr;
    engine::GameObject* hudCanvas = nullptr;   // the level's display, shown from the level start on
    engine::GameObject* mainCanvas = nullptr;  // the main window with the level map
    engine::GameObject* titlePanel = nullptr;  // over the first load of the grid
    TutorialManager* tutorialManager = nullptr;  // the level choice's gate
};

// The physics layer of the side walls ("LineReflectWall"); the cells' layers are CellControl's.
inline constexpr int kLayerLineReflectWall = 10;

// Builds the tree in `scene` (registers the grid blocks and the board's templates and sprites first).
GameSceneObjects BuildGameScene(engine::Scene& scene);

}  // namespace scenes
