#pragma once
// The shooter at the bottom of the board: while the pointer is held it turns the pointer into an aim,
// draws the dotted guide line that bounces off the side walls, predicts the empty cell the shot will come
// to rest in (the landing rule of the game: the flying bubble is placed only there) and previews what a
// selected booster will hit. It also holds the two bubbles of the queue (current and next), swaps them,
// and counts, selects and cancels the four boosters.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/ShooterHooks.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

class AudioManager;
class CellControl;
class CellManager;
class GameManager;
class PoolManager;
class ResourceManager;

class BubbleShooter final : public engine::Component {
public:
    // ---- Aiming, guide line and landing prediction ----
    float pointerAngleMin = 0.1f;  // lowest vertical component of an allowed aim; screen fit sets it
    float magnitudeAdjust = 1;     // divisor of the dot count; screen fit sets 1 or 0.5
    float dotDistance = 0.6f;
    int guideDotLength = 50;
    bool guideLineOn = true;  // the full guide line; a new game scene starts with it on, never stored
    bool pointerDown = false;
    bool shootAble = false;
    bool isShooting = false;
    bool shootTargetSet = false;  // set by the shot so that the landing search runs once more after firing
    engine::Vector2 pointerAngle;
    engine::Vector2 shootAngle{0, 1};
    CellControl* targetCellControl = nullptr;
    engine::Vector2 lastGuideVector;  // the segment that reached the landing cell; the landing bounces along it
    int wallBounceCount = 0;
    int lastGuideLineIndex = 0;
    int lastGuideDotIndex = 0;
    std::vector<engine::Transform*> guideLineTransform;  // the segments from the shooter on (at least two)
    std::vector<engine::GameObject*> guideLinebox;       // one display object per segment
    std::array<engine::GameObject*, 2> guideLineOnOffButton{};
    engine::GameObject* guideLineEnableBox = nullptr;
    engine::GameObject* targetOutline = nullptr;
    std::vector<std::vector<engine::GameObject*>> circleDot;  // per segment, from its start
    std::vector<std::vector<engine::SpriteRenderer*>> circleDotSpriteRenderer;
    std::array<engine::GameObject*, 4> itemGuideRenderer{};  // booster preview shape by ItemType
    std::vector<engine::SpriteRenderer*> outlineSpriteRenderer;
    engine::Vector3 guideLineScaleDefault{1, 1, 1};
    engine::Vector3 guideLineScaleSmall{0.5f, 0.5f, 0.5f};
    int lineReflectWallLayer = 0;
    int cellLayer = 0;  // bubbles and walls: what stops a guide segment
    int cellOnLayer = 0;
    int cellOffLayer = 0;

    // ---- Shot queue and swap ----
    std::array<int, 2> bubbleColorNum{-1, -1};  // current [0] and next [1]
    std::vector<int> levelBubbleColorNum;       // the level's start colours in order
    std::vector<int> bubbleOnColorNumberPool;   // colours of the visible bubbles, in order of first appearance
    int shootCount = 0;
    int leftBubbleCount = 0;
    int maxBubbleCount = 0;
    int shootBubbleColor = -1;  // the last normal shot's colour; -1 after a booster shot and at level start
    bool bubbleColorChanging = false;
    bool colorDoesNotMatch = false;
    std::array<engine::SpriteRenderer*, 2> bubbleSprite{};
    std::array<engine::Transform*, 2> bubbleSpriteTransform{};
    std::array<engine::Animator*, 2> bubbleSpriteAnimator{};
    engine::Animator* animator = nullptr;  // "Rotate" and "Idle"
    engine::GameObject* shooterRotater = nullptr;
    engine::GameObject* bubbleChangeButton = nullptr;
    engine::GameObject* bubblePlusButton = nullptr;  // the plus-shots button (scene data; absent: none)
    std::string startColorBuilder;
    bool showLog = false;

    // ---- Boosters ----
    int specialBubbleNumber = -1;  // selected booster (ItemType), -1 none
    bool specialBubbleShooted = false;
    std::array<int, 4> specialBubbleCount{1, 1, 1, 1};
    std::vector<engine::Collider2D*> cellArray;  // the cells of the last booster preview; the laser fires on them
    engine::Vector2 electricBoxSize{30, 0.5f};
    engine::Vector2 laserSize{1, 500};
    std::array<engine::Text*, 4> specialBubbleLabel{};
    std::array<engine::GameObject*, 4> specialBubbleTutorial{};
    engine::GameObject* laserEffect = nullptr;
    // A booster tapped while the turn end runs, selected once the shooter is ready again (-1 none).
    int pendingSpecialBubble = -1;

    // ---- Firing and shot flight ----
    float shootSpeed = 30;       // start speed of a shot, world units per second
    float shootAccel = 0.05f;    // speed gained per row climbed, as a fraction of the start speed
    float shootAccelMax = 2;     // largest speed factor
    engine::Vector3 sizeDelta{0.3f, 0.3f, 0};  // scale a shot drawn larger than 1 loses per frame
    engine::WaitSeconds fireBallDisableDelay{0.5f};  // the laser's beam stays this long before the turn ends
    engine::GameObject* laser = nullptr;               // the beam shown on a laser shot
    engine::Text* leftBubbleCountLabel = nullptr;
    // Where the guide segment that reached the landing cell starts; the shot comes to rest in the landing
    // cell at the latest when it passes the cell along that segment.
    engine::Vector2 lastGuideOrigin;
    // What the shooter reports to the analytics (filled by the game scene's outside services).
    ShooterHooks hooks;

    // Scene references.
    CellManager* cellManager = nullptr;
    PoolManager* poolManager = nullptr;
    ResourceManager* resourceManager = nullptr;
    // Where the bubbles that dropped fly to be collected (scene data: the scene places it).
    engine::Transform* bubbleCollecterTransfrom = nullptr;

    void OnEnable() override;
    void Update() override;

    // Aiming (BubbleShooterAim.cpp).
    void Initialize();
    void PointerDown();
    void PointerUp();
    void GuideLineOnOff();
    void SetTargetCellNull(bool showLogLocal);
    // Guide line (BubbleShooterGuide.cpp).
    void CreateGuideLineDot();
    void DrawGuideLine();
    // Landing prediction (BubbleShooterPrediction.cpp).
    void TargetCellControlSet();

    // Queue (BubbleShooterQueue.cpp).
    // The colour pool from the cells numbered top to bottom (both included) that hold a bubble, then ColorSet.
    void MatchAbleCheck(int topCellIndex, int bottomCellIndex);
    void ShootReady();
    void ColorSet();
    void BubbleChange();
    void BubbleChangeStart();
    void ChangeFinish();
    void SetIdle();
    int GetRandomBubbleColor(int exceptColor) const;
    std::string GetShotBubbleColors() const;
    void PrintStartColor();
    static std::string ConvertColorNumToName(int color);

    // Boosters (BubbleShooterBooster.cpp).
    // The stored stock of a booster: "SPECIAL_BUBBLE_ITEMCOUNT_" + booster.
    static std::string StockKey(int booster);
    void SpecialBubbleCountControl(int _bubbleIndex, int _addCount);
    void SpecialBubbleReady(int num);
    void SpecialBubbleCancel();
    void SpecialBubblePopPreview();

    // Firing (BubbleShooterFire.cpp).
    void ShootBubble();
    // Firing is allowed again once the camera stands still; ShootAbleFalse refuses it.
    void ShootAbleTrue();
    void ShootAbleFalse();
    // A shot is under way or the camera moves.
    void ShootingTrue();
    void ShootingFalse();
    // The laser's beam: the turn ends when it has shone; the unused shot body is put away.
    engine::Routine ShootFireBall(engine::Rigidbody2D* body);
    // Pays for the booster being fired: a full gauge, else the stock; free during its tutorial.
    void SpecialBubblePay(int num);
    // The turn end without delay, when a shot ends without landing.
    void EndTurn();

    // The scene's game manager (a stand-in with its defaults on a bare board).
    GameManager& Game() const;
    // Shots bought or paid: the count and its label.
    void AddShots(int shots);
    // The plus-shots button that offers more shots: slid in when ten shots are left, out when they are bought
    // or the level starts again.
    void SlidePlusButton(bool in);

    // A guide segment points along its local up axis (the tutorial pictures' guides too).
    static engine::Vector2 SegmentDirection(const engine::Transform& segment);
    static void PointSegment(engine::Transform& segment, engine::Vector2 direction);
    // Shows the first `count` of `dots` and hides the rest, touching only the dots that change.
    static void ShowFirstDots(const std::vector<engine::GameObject*>& dots, int count);

private:
    // The pointer's aim from the shooter, in world units.
    engine::Vector2 PointerDirection() const;
    bool AimAllowed();
    // The refusals shared by both pointer handlers; true when the press or release is ignored.
    bool PointerRefused();
    void ShowGuide(bool shown);
    static bool InPool(const std::vector<int>& pool, int color);
    void ShowBubble(int slot, int color);
    void HideBoosterHints();
    // The combo's end after a shot without combo (ShootReady).
    void ComboGaugeCheck();
    // The game manager's and the camera's state the shooter reads.
    bool InGame();
    bool NextTurning();
    bool LevelCleared();
    bool CellMove() const;
    float ItemGauge(int booster);
    int ItemTutorialNum();
    // The shot's steps (BubbleShooterFire.cpp): whether firing is allowed now; the laser's beam over the
    // last preview; the install-wide counter of bombs or lasers fired and its achievement.
    bool ShootAllowed();
    void FireLaser(engine::Rigidbody2D* body);
    void CountBoosterShot(int num);
    AudioManager* Audio();
    // Every cell's booster-preview outline goes.
    void HideCellOutlines();

    // Shows or hides the guide dots as `dotShown` says, touching only the dots that change: a steady aim
    // then costs no activation at all.
    void ApplyDots();

    std::vector<std::vector<char>> dotShown;  // per segment and dot, what the redraw wants shown
    // The landing search found no target and said so; cleared when it finds one, so each loss is said once.
    bool noTargetLogged = false;
    bool firstEnabled = false;
};
