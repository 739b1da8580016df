#pragma once
// One cell of the hex board. The cells come ready-made with the grid and are reused by every level: a level
// only rewrites a cell's data (bubble, colours, kinds, count) and then CellSet shows the cell as its data
// says. Numbering: cell number = row * 64 + column, row 0 at the roof; odd rows sit half a cell to the right.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/BubbleTypes.h"

namespace engine {
class Collider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

class AudioManager;
class CellManager;
class EffectManager;
class PoolManager;
class ResourceManager;

// What one of the cell's four sprite layers shows: an entry of one of the bubble sprite tables, or nothing.
// ResourceManager maps the table and index to the sprite that the cell's renderer of that layer draws.
struct CellSpriteLayer {
    enum class Table { None, Bubble, Duet, Base, Overlay };
    Table table = Table::None;
    int index = -1;

    bool shown() const { return table != Table::None; }
    void Clear() { *this = {}; }
    bool operator==(const CellSpriteLayer&) const = default;
};

class CellControl final : public engine::Component {
public:
    // Neighbour slots of `aroundCellControl`.
    enum Around { Left = 0, Right = 1, LowerLeft = 2, LowerRight = 3, UpperLeft = 4, UpperRight = 5 };
    static constexpr int kColumns = 64;
    // The physics layers of a cell with a bubble ("CellOn") and of an empty one ("CellOff").
    static constexpr int kLayerCellOn = 8;
    static constexpr int kLayerCellOff = 9;
    // The renderers that draw the look: the four sprite layers, then the counter's number, bottom to top.
    enum LayerSlot { DrawBubble = 0, DrawSecond = 1, DrawBase = 2, DrawOverlay = 3, DrawCount = 4, DrawLayerCount = 5 };
    static constexpr int kSortingOrderBubble = 1;  // the first layer's order; the others follow it
    // The child of a cell that holds its five renderers in LayerSlot order (the grid blocks make it).
    static constexpr std::string_view kSpriteChild = "Sprite";

    int cellNumber = 0;
    int gridX = 0;  // column
    int gridY = 0;  // row
    bool selected = false;     // taken by a turn-end bomb or UFO this turn
    float effectSpeed = 5.0f;  // speed factor of flying effects
    std::array<int, 2> colorNumber{-1, -1};          // [0] the colour, [1] the second colour of a duet or -1
    std::array<int, 2> specialBubbleNumber{-1, -1};  // [0] base kind, [1] overlay kind
    std::array<CellControl*, 6> aroundCellControl{};  // left, right, lower left, lower right, upper left, upper right
    int specialCount = -1;  // curtain 1 open / 0 closed, mask 0, 1, 2 or 9, otherwise -1
    bool BubbleOn = false;
    bool colorPopAdded = false;
    bool connected = false;
    bool cloudConnected = false;
    bool webGroupChecked = false;
    std::vector<CellControl*> targetCells;
    std::vector<CellControl*> selectedCells;
    std::vector<CellControl*> popCellControl;
    int cellLayer = (1 << kLayerCellOn) | (1 << kLayerCellOff);  // mask of the two cell layers
    bool secondBubblePop = false;
    bool blackHoleInsert = false;

    // The look that CellSet gives the cell.
    CellSpriteLayer cellSpriteRenderer_0;         // bubble colour
    CellSpriteLayer cellSpriteRenderer_1;         // second colour of a duet
    CellSpriteLayer specialCellSpriteRenderer_0;  // base kind
    CellSpriteLayer specialCellSpriteRenderer_1;  // overlay kind
    std::string countBubbleLabel;                 // the counter's number
    engine::GameObject* blackHole = nullptr;      // made on first need, a child of the cell
    engine::GameObject* outLine = nullptr;        // the booster preview's ring, made on first need, a child

    // The board's pictures. Without them (bare stores of headless tools) the look is kept as data only.
    engine::Ref<ResourceManager> resourceManager;
    // The renderers that draw the look: those of the cell's sprite child, else ones made on the cell object
    // the first time their layer shows a picture.
    std::array<engine::SpriteRenderer*, DrawLayerCount> layerRenderers{};

    // Takes the board's references once (later calls return at once). Until the game manager holds them,
    // the pictures are those of the scene's ResourceManager; a bare store without one keeps its look as data.
    // Called when the cell's grid block arrives (cells start hidden, so their Awake waits for their level).
    void FindReference();

    // Links the six neighbours from the cell store (pool index = cell number) whose last row is `lastLine`.
    // Only the entries that exist at the cell's place are written; the others keep what they held.
    void AroundCellSet(const std::vector<CellControl*>& pool, int lastLine);
    // Shows the cell as its data says; every change of a cell's data ends with it.
    void CellSet();
    // Makes the cell's black-hole marker from ResourceManager's template (a bare object without one).
    void InstantiateBlackHole();
    // The booster preview's ring on this cell, shown or hidden.
    void ShowOutLine(bool shown);
    // The rainbow's preview on this empty predicted cell: the rings its shot would pop, outlined.
    void RainbowPopOutLineCheck();
    // The rainbow's search from this cell: every colour around it starts a group of its own, grown into
    // the ring lists; the number of cells in all rings. The rainbow shot pops them, its preview shows them.
    int RainbowRings();
    // Shows or hides the cell on the board (cells beyond the level's width stay hidden).
    void SetShown(bool shown);
    bool IsShown() const;

    // ---- Landing, match search, connectivity and drop ----
    // The board's manager, found in the scene on first need.
    engine::Ref<CellManager> cellManager;
    // The picture that bounces (the cell's sprite child), found on first need.
    engine::Transform* cellSpriteRendererTransform = nullptr;

    // Takes the shot that reached this cell.
    void BubblePlace();
    // The picture bounces along `direction` and back; only for a shown cell.
    void Bounce(engine::Vector2 direction);
    engine::Routine BounceCoroutine(engine::Vector2 direction);
    // Every neighbour's picture bounces away from this cell.
    void AroundBounce();
    // A neighbouring black hole swallows the shot; whether it did.
    bool BlackHoleInsert();
    // The neighbours react to the landing: clouds pop, masks take the shot.
    void PlaceActive();
    // The landing search, which does not count glue of the shot's colour, and the full search.
    void GlueColorPop();
    void ColorPop();
    // Grows the rings from ring 0; adds this cell's matching neighbours to ring `num`; the match rule for
    // neighbour `i`.
    void AddColorPopListStart();
    void AddColorPopList(int num);
    void AddPopList(int i, int num);
    // The floods of the connectivity check, from this cell.
    void ConnectedCheck();
    void CloudConnectedCheck();
    // The bubble leaves the board as a falling copy; whether the cell held one. The board's manager may be
    // handed in by a caller that drops many cells.
    bool Drop();
    bool Drop(CellManager* manager);
    CellManager* Manager();

    // ---- Hits, overlays and pop scoring ----
    // Mixed into a score label's colour so that the number reads lighter than the bubble it came from.
    engine::Color scoreTextBaseColor{1.6f, 1.6f, 1.6f, 1};
    // The colliders of this cell's last area query (bomb, lightning or light).
    std::vector<engine::Collider2D*> cellArray;

    // One hit: chains, webs and ice peel off and the bubble stays; a light fires along its row; curtains,
    // morphs and the turn-end bombs score twice; everything else pops. A cell without a bubble ignores it.
    void Pop();
    // What a booster does where it lands (bomb 0, rainbow 1, lightning 2); this cell holds no bubble.
    void SpecialBubblePop(int num);
    // The mask `cell` reacts to this acting cell: it steps its state, and takes the actor's bubble away
    // unless the actor is the laser.
    void UpdateMaskState(CellControl& cell, bool isLaser);
    // The pop effect and floating score of one hit; the score counts even when no label is free.
    void PopScoreUp(int upScore, engine::Color color);
    // Ice broken here freezes up to two untouched neighbours.
    void Ice();
    // Shows special effect variant `index` at the cell, in the cell's colour when `changeColor` is set.
    void PlayEffectQF3(int index, bool changeColor);
    // Fills `popCellControl` with the bubbles of `cellArray` that a blast hits, in query order: irons and
    // closed curtains stand, masks react instead; each collected cell counts for the shot.
    void CollectBlastCells();
    // A scene-wide effect (the boom, the laser) jumps to this cell and starts again.
    void RestartSceneEffect(engine::GameObject* effect);
    // What the hits show and play through: the scene's pools, sounds and the bubble colours' tints (white
    // where the scene has no pictures); none of them in a bare board.
    PoolManager* Pools();
    AudioManager* Audio();
    engine::Color BubbleColorOf(int color) const;

    // ---- The shot's contact ----
    // The physics layer of the shot's trigger.
    static constexpr int kLayerShotTrigger = 15;
    // The shot's trigger entering the shooter's landing cell places the bubble; the shot passes through
    // every other cell.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // The shot body `shot` reached this cell: if this is `landingCell` and holds no bubble, the bubble is
    // placed here and the body put away. Whether the cell took it.
    bool TakeShot(engine::GameObject& shot, const CellControl* landingCell);

    // ---- Turn end: webs, counters, clouds, curtains, masks, morphs and the turn-end bombs ----
    // The effect flying from a popped bomb or UFO to this cell, its controller, and the pause between its
    // steps.
    engine::Ref<engine::GameObject> expandObject;
    engine::Ref<EffectManager> currentEffect;
    engine::WaitSeconds effectWaitTime{0.01f};

    // Webs (CellControlTurn.cpp). Floods web group `num` from this cell over the linked webs; a webChain
    // cell only ever starts a group of its own.
    void WebGroupCheck(int num);
    // This web of group `num` spreads onto its first plain neighbour without cover, if there is one.
    void WebTranslate(int num);
    // A cloud with no bubble beside it falls.
    void CloudAloneCheck();
    // A closed curtain opens and an open one closes.
    void ChangeCurtain();
    // A mask at its last state goes; the bubble under it stays.
    void RemoveMask();
    // Gives the bubble new colours: with `isRandom` ones other than its present ones, else `newColor1` (and
    // `newColor2`); `isDuet` sets the second colour too and makes the bubble two-coloured. A bubble without
    // a colour of its own (stone, iron, cloud, black hole) and an emptied cell stay as they are.
    void ChangeColor(bool isRandom, bool isDuet, int newColor1, int newColor2);
    // A morph bomb recolours its plain neighbours.
    void ChangeAroundColorsRandom();
    // A glue bomb's glue lands on the bubble.
    void ChangeToGlue();
    // A uniform pick among the five bubble colours other than `color`.
    static int RandomOtherColor(int color);

    // Turn-end bombs and UFOs (CellControlTurnBombs.cpp). Up to `count` plain bubbles in view that are not
    // of `exceptColor` and not yet taken this turn end; up to `count` empty cells in view beside a bubble;
    // `count` different cells drawn from `target` (each drawn one is taken out of it). Every pick is
    // marked `selected`.
    std::vector<CellControl*> SelectRandomNormalBubbles(int count, int exceptColor);
    std::vector<CellControl*> SelectRandomBlanks(int count);
    std::vector<CellControl*> GetRandomCells(std::vector<CellControl*>& target, int count);
    // A flight from a bomb or UFO at `fromPosition` towards this cell, which changes when it arrives: glue,
    // the bomb's colours, or a new bubble. A hidden cell is left alone.
    void GlueBomb_Pop(engine::Vector3 fromPosition);
    void ColorBomb_Pop(int color1, int color2, engine::Vector3 fromPosition);
    void UFO_POP(int color1, int color2, engine::Vector3 fromPosition);
    engine::Routine CO_GlueBomb_POP(engine::Vector3 fromPosition, engine::Vector3 toPosition);
    engine::Routine CO_ColorBomb_POP(int color1, int color2, engine::Vector3 fromPosition, engine::Vector3 toPosition);
    engine::Routine CO_UFO_POP(int color1, int color2, engine::Vector3 fromPosition, engine::Vector3 toPosition);
    // The effect's flight itself, shared by the three: it ends when the effect is close to the target or has
    // gone out; without a free effect it ends at once.
    engine::Routine ExpandFlight(int variant, engine::Vector3 fromPosition, engine::Vector3 toPosition, int color1, int color2);

private:
    // Draws the look that CellSet decided through ResourceManager's tables.
    void ShowLayers();
    void BindRenderers();
    void ShowLayer(LayerSlot layer, std::shared_ptr<engine::Sprite> sprite);

    bool renderersBound = false;
};
