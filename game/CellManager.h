#pragma once
// The board's helper for the visual pools: it keeps the seven pool templates of the scene and creates every
// pooled visual once per game scene, when the grid is built, so that play never creates an object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/BoardHooks.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class Transform;  // landing, match search and camera
}  // namespace engine

class AudioManager;
class BubbleShooter;
class CellControl;
class GameManager;
struct LevelFields;
class PoolManager;
class PopTimeLog;

// One pool template of the scene and how many objects the pool holds.
struct prefabPool {
    std::string prefab;  // template path (engine::Templates)
    int Count = 0;
    bool operator==(const prefabPool&) const = default;
};

class CellManager final : public engine::Component {
public:
    // The order of `prefabList`.
    enum PrefabIndex {
        ShotBubble = 0,     // shot-bubble bodies
        DropBubble = 1,     // falling bubbles
        CollectBubble = 2,  // collected bubbles
        PlusScore = 3,      // score labels
        BubblePop = 4,      // bubble pop effects
        SpecialPop = 5,     // special pop effects
        ExpandEffect = 6,   // expand effects of the turn-end bombs and UFOs
        PrefabCount = 7,
    };

    std::array<prefabPool, PrefabCount> prefabList{};  // scene data

    // The two particle systems of each pop effect, at the indexes of PoolManager::bubblePopEffectPool.
    std::vector<engine::Ref<engine::ParticleEmitter>> bubblePopEffectParticle_0;
    std::vector<engine::Ref<engine::ParticleEmitter>> bubblePopEffectParticle_1;

    // Scene references: the pools it fills, the parent of the effects and labels, and the parent of the shot,
    // falling and collected bubbles (the shooter's bubble box).
    PoolManager* poolManager = nullptr;
    engine::GameObject* effectBox = nullptr;
    engine::GameObject* bubbleBox = nullptr;

    // Gives every ring list of the match search a new empty list and creates the visual pools from
    // `prefabList`, every object inactive. Called by every grid build; a later build reuses the objects of
    // the earlier one, so the pools never grow.
    void CreateBubblePrefabs();

    // ---- Landing, match search, connectivity, drop, goal count and camera ----
    // What the camera asks of the board snapshot (filled where the scene keeps snapshots).
    BoardHooks hooks;
    engine::Ref<AudioManager> audioManager;  // found in the scene when unset
    engine::Ref<PopTimeLog> popTimeLog;      // found in the scene when unset

    float startDelay = 0.04f;         // the wait before the first ring pops
    int delayComboCount = 256;        // rings after which the wait stays one frame
    std::vector<engine::WaitSeconds> colorPopDelay;  // the wait after r rings, shrinking by 1/256 a ring
    bool glueColorPopCheck = false;   // the landing search, which passes over glue of the shot's colour
    int aroundColorPopAddCount = 0;   // the ring being grown
    int cellPopCount = 0;             // cells popped or hit by the present shot
    // Clouds the shot popped as it landed, before its match search counted the group anew: the pop totals
    // count them, the score's group size does not.
    int landingCloudPopCount = 0;
    int shotColor = -1;               // the shooter's colour during the present search
    CellControl* lastLandCellControl = nullptr;
    CellControl* blackHoleTransform = nullptr;  // the black hole that swallows the shot
    engine::RoutineHandle ieColorPopCoroutine;

    int topCellIndex = 0;
    CellControl* topCell = nullptr;
    int bottomCellIndex = 0;
    CellControl* bottomCell = nullptr;
    int bottomSquareIndex = 0;                    // a pixel level's bottom-right corner: (width - 1) * 65
    CellControl* bottomBubbleTransform = nullptr; // what the camera follows
    bool cellMove = false;                        // the camera moves: firing and aiming are refused
    int comboDrop = 0;                            // turns in a row that dropped a bubble
    engine::Vector3 cellBoxMoveValue{0, 0.433f, 0};  // half a row a frame
    float cellSpeedMultifier = 1;
    engine::Vector2 startCameraPosition;
    float cameraMaxPosition = 0;
    float bottomCellheight = 0;
    float borderTopCell = 0;
    engine::Transform* cameraTransform = nullptr;
    engine::Transform* bubbleShooterTransform = nullptr;
    engine::Transform* borderPointDown = nullptr;
    engine::RoutineHandle ieCellBoxMoveCoroutine;
    engine::RoutineHandle ieWaitForCapture;  // the board snapshot waiting for the board to be free of popups

    // ---- The board snapshot (CellManagerCapture.cpp) ----
    // The level's picture exists already.
    bool CaptureExists(const std::string& fileName);
    // No popup stands over the board.
    bool CaptureReady();
    // Takes the level's picture once no popup stands over the board.
    engine::Routine WaitForCapture(std::string fileName);
    // At a level start: the picture is taken when the level has none yet (never inside the level editor).
    void StartCaptureIfMissing(const std::string& fileName);

    // Builds the pop waits; once per game scene.
    void Initialize();
    // Starts the pop routine over the ring lists and remembers it; StopColorPop stops it (the level reset).
    void ColorPop();
    void StopColorPop();
    // Drops every bubble no longer linked to the roof or to a cloud and books the drop.
    void UnconnectedCellCheck();
    // Counts the goal bubbles, clears the level when none is left and sets the camera's target.
    void CellBoxPositionSet(bool gameStart);
    void SetSquareIndex(int gridX);

    // The ring lists' working parts, shared with the cells' searches.
    // Empties the ring lists and the search marks of the whole store and makes `start` ring 0.
    void BeginSearch(CellControl& start);
    // Grows the rings from ring 0 (the cells' AddColorPopListStart); the number of cells in all rings.
    int GrowRings();
    // The ring list `num`, made when a group needs more rings than the lists hold.
    std::vector<CellControl*>& Ring(int num);
    // The match rule for neighbour `i` of `cell`: a neighbour that joins is marked and appended to ring `num`.
    void AddPopList(CellControl& cell, int i, int num);
    // The scene's game manager (a stand-in with its defaults on a bare board), the level it plays, and its
    // shooter (none on a bare board).
    GameManager& Game() const;
    const LevelFields& Level() const;
    BubbleShooter* Shooter() const;
    // The shooter's present colour and booster (-1 without a shooter or a booster), and the direction of
    // the guide segment that reached the landing cell.
    int ShooterColor() const;
    int ShooterBooster() const;
    engine::Vector2 ShooterGuide() const;
    bool ShowLog() const;
    // The turn end without delay.
    void EndTurn();
    // The scene's sounds and pop-time overlay (none in a bare board), and the width of the level played.
    AudioManager* Audio();
    PopTimeLog* PopLog();
    int LevelWidth();
    // The bubbles dropped by the last UnconnectedCellCheck.
    int lastDropCount = 0;
    // While a sweep drops many bubbles at once: where the search for the next free falling copy goes on
    // (DropBubbleControl::Launch); -1 between sweeps, when a lone drop searches the whole pool.
    int fallingCopySearchFrom = -1;
    // The marks a flood sets (CellControl::connected, CellControl::cloudConnected).
    enum LinkMark : std::uint8_t { HoldsBubble = 1, RoofLinked = 2, CloudLinked = 4 };
    // Marks `mark` on every bubble linked to `start` through bubbles (the cells' ConnectedCheck and
    // CloudConnectedCheck): the marks already set on the store are kept.
    void FloodFrom(CellControl& start, LinkMark mark);

private:
    // The objects made from each template, kept across builds so that a second build reuses them.
    std::array<std::vector<engine::Ref<engine::GameObject>>, PrefabCount> created;
    // Makes `created[index]` hold the entry's count of free objects under `parent`; their list.
    std::vector<engine::GameObject*> FillFromTemplate(int index, engine::GameObject* parent);

    // ---- Landing, match search, connectivity, drop, goal count and camera (private) ----
    engine::Routine ColorPopCoroutine();
    engine::Routine cellBoxMoveCoroutine(bool gameStart);
    // The shooter while the camera moves: disabled, then enabled again once it has settled.
    void EnableShooter(bool enabled);
    // The level start once the camera has settled on the new level: the first two bubbles, and play.
    void GameStarted();
    // The floods walk a compact copy of the store: per cell its bubble and marks, and its neighbours'
    // numbers (-1 none), so that a flood over thousands of cells stays in the cache.
    std::vector<std::uint8_t> linkState;
    std::vector<std::array<int, 6>> linkAround;
    std::vector<int> floodPending;
    // One sweep of drops, from its start to its end.
    struct DropSweep {
        explicit DropSweep(CellManager& manager) : manager(manager) { manager.fallingCopySearchFrom = 0; }
        ~DropSweep() { manager.fallingCopySearchFrom = -1; }
        CellManager& manager;
    };
    void GatherLinks();
    void Flood(int start, std::uint8_t mark);
    void ScatterLinks();
};
