#pragma once
// Builds the board's cell store once per game scene from ready-made grid blocks (4 rows of 64 cells each),
// which the paced loader creates one at a time: a loading gauge fills while the first half arrives, the title
// may go once half of them are in, the rest keep arriving at a slower pace, and the store is completed (cells
// in number order, neighbours linked) when the last block has arrived. During play it adds 4 rows at a time,
// and it places the side walls, the roof colliders and the cell box for the width of the level.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CellManager;
class PoolManager;

// The parts of the interface shell the cell box lines up with (the top interface strip, the camera size of the
// screen fit, the black strip and the bar above the board); the interface shell fills them in.
struct CellBoxFrame {
    float topUIHeight = 0;           // canvas units of the top interface strip
    float defaultCameraSize = 10.4f; // the camera size of the screen fit
    engine::Transform* topBlack = nullptr;
    engine::Transform* topBar = nullptr;
    float topBlackPositionY = 0;
    float topBarPositionY = 0;
};

class CellMaker final : public engine::Component {
public:
    static constexpr int kColumns = 64;  // the store's width
    static constexpr float kRowHeight = 0.866f;

    // Scene references.
    PoolManager* poolManager = nullptr;
    CellManager* cellManager = nullptr;
    CellBoxFrame cellBoxFrame;

    float topAdjust = -0.5f;  // vertical offset of the cell box
    double loadTime = 0;      // ms, of the last build (logged)
    int64_t loadStartTime = 0, titleLoadEndTime = 0, gridLoadEndTime = 0;  // ticks of 100 ns
    std::string gridLabel;      // scene: the label of the grid blocks
    std::string addCellsLabel;  // scene: the label of the block that adds rows
    int prefabGridY = 4;        // rows per block
    int addCellsLine = 4;       // rows added per request
    float titleGridLoadPercent = 0.5f;  // share of the blocks after which the title may go
    float titleGridLoadPercentInverse = 2;
    int lastGridNum = 0;
    float prefabLastHeight = 0;
    int addCellsCount = 0;  // blocks a row addition still waits for
    int currentStep = 0;    // gauge phase: 0 start, 1 past 0.3, 2 half of the blocks in
    float gageAddValue = 0.005f;
    float loadingPercent = 0;

    static constexpr float loadStep1 = 0.3f;
    static constexpr float loadStep2 = 0.7f;
    static constexpr float gageSpeedStep1 = 0.001f;
    static constexpr float gageSpeedStep2 = 0.001f;
    static constexpr float gageSpeedStep3 = 0.01f;
    static constexpr float gageSpeedDelta = 0.0001f;
    static constexpr float gageAddValueAddCells = 0.25f;
    static constexpr std::string_view roofColliderNameFormat = "Collider_{0}";
    static constexpr std::string_view cellNameFormat = "Cell_{0}";
    static constexpr std::string_view gridNameFormat = "Grid_{0}";

    int waitFrame = 0;
    float newGageValue = 0;
    engine::RoutineHandle gageCoroutine;
    bool isAsync = false;
    bool isLoading = true;      // the title part of the build, or a row addition, is in progress
    bool isGridLoading = true;  // not every block of the build has arrived
    engine::Vector2 loadingPositionTitle, loadingPositionAddCells;  // scene
    engine::Color hideColor = engine::Color::Clear();               // scene
    engine::Color showColor{0, 0, 0, 0.6f};                         // scene
    int lastCellIndex = -1;
    int lastLine = 0;
    int cellNumbering = 0;
    double completeDelay = 0.1;  // s of real time

    std::string roofColliderPrefab;  // template path of one roof collider
    engine::GameObject* loadingPanel = nullptr;
    engine::Image* loadingBlack = nullptr;
    engine::RectTransform* loadingPosition = nullptr;
    engine::Text* loadingText = nullptr;
    engine::Image* loadingSlider = nullptr;  // the gauge: its fill amount is the gauge value
    std::array<engine::Transform*, 2> wallBallBounce{};  // left, right
    std::array<engine::Transform*, 2> wallLineBounce{};  // left, right
    engine::GameObject* colliderBox = nullptr;
    engine::GameObject* cellBox = nullptr;
    engine::GameObject* cellBoxGrid = nullptr;
    engine::GameObject* loadingIndicator = nullptr;
    std::vector<engine::GameObject*> roofColliderList;

    // The level's width the shown cells of a row addition follow (the game manager's gridSizeX).
    int levelGridSizeX = 11;

    // Builds the store of gridX x gridY cells (once per game scene).
    void CreateGrid(int gridX, int gridY);
    void SetWallPosition(int gridX);
    void SetCellBoxPosition(int gridX);
    // Roof colliders 0 to gridX are active (one more than the columns: the last closes the gap at the right).
    void SetRoofColliders(int gridX);
    // Adds `addCellsLine` rows below the store.
    void AddCells();
    void SetLoadingStatus(bool isTitle);
    void DrawLoadingGage(float percent);
    void GridSetting(engine::GameObject* grid, const std::string& objectName, int gridNumber, int startCellNumber,
                     engine::Vector3 localPosition, int gridX, int gridY, bool firstLoad);

    float GageValue() const;

    void OnDestroy() override;

private:
    engine::Routine Co_CreateGrid_Addressable(int gridX, int gridY);
    engine::Routine Co_AddCells_Addressable();
    engine::Routine Co_DrawLoadingGage();
    void AddCells_Addressable();
    void CreateRoofColliders(int gridX);
    void OnGridArrived(engine::GameObject* grid, int gridY);
    void OnAddedGridArrived(engine::GameObject* grid);
    void GridLoading_Callback();
    void AddCellsLoading_Callback();
    void SetGageValue(float value);
    void SetShown(engine::GameObject* object, bool shown);
    static int64_t NowTicks();
    double ElapsedMs(int64_t endTicks) const;

    float gageValueWithoutSlider = 0;
};
