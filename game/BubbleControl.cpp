/*
 * Flies one shot from launch to landing. Initialize stores the launch values, sets the body's
 * velocity and works out the height at which the path comes nearest the landing cell; the
 * shooter's target and last guide segment must therefore be set before it. From then on physics
 * moves the body, and Update first offers the shot to the landing cell, then ends a lost flight,
 * and lastly raises the speed for a newly climbed row.
 */
#include "game/BubbleControl.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"

namespace {

// The counterpart of kRowsPerUnit (1 / 0.866 = 1.1547); the two have to change together.
constexpr float kRowHeight = 0.866f;

// A vertical shot counts as moving right: its x velocity 0 has the sign of +0.
float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

// A missing cell counts as height 0, so the limits in FlightLost still have a value without a
// board.
float HeightOf(const CellControl* cell) { return cell ? cell->transform()->position().y : 0.0f; }

}  // namespace

void BubbleControl::Awake() {
    FindReference();
    if (!myRigidbody2D) myRigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (!circleCollider2D) circleCollider2D = GetComponent<engine::CircleCollider2D>();
}

void BubbleControl::OnDestroy() {
    resourceManager = nullptr;
    gameManager = nullptr;
    bubbleShooter = nullptr;
}

void BubbleControl::FindReference() {
    GameManager* game = GameManager::Instance();
    gameManager = game;
    resourceManager = game->resourceManager ? game->resourceManager : engine::FindObjectOfType<ResourceManager>(true);
    bubbleShooter = game->bubbleShooter ? game->bubbleShooter : engine::FindObjectOfType<BubbleShooter>(true);
}

void BubbleControl::Initialize(engine::Vector2 direction, float speed, float accel, float accelMax) {
    // An empty shooter handle means the references were not found yet or have gone, so they are
    // looked up again.
    if (!bubbleShooter.IsValid()) FindReference();
    BubbleShooter* shooter = bubbleShooter.Get();
    if (circleCollider2D) circleCollider2D->SetEnabled(true);
    bubbleNum = shooter ? shooter->bubbleColorNum[0] : -1;
    BubbleSet();
    // A laser shot flies with its trigger off, so the cells do not feel it on the way.
    if (bubbleTrigger) bubbleTrigger->SetActive(!shooter || shooter->specialBubbleNumber != static_cast<int>(ItemType::laser));

    // The body is reused, and a shrink left from its last flight would run beside the new one and
    // shrink the picture twice per frame.
    StopAllCoroutines();
    if (rendererTransform && rendererTransform->localScale.x > 1) StartCoroutine(SizeUpdate());

    currentLine = 0;
    currentDifference = 0;
    currentAccel = 1;
    currentSpeed = speed;
    initPositionY = transform()->position().y;
    initSpeed = speed;
    initAngle = direction;
    initAccel = accel;
    initAccelMax = accelMax;
    initVelocity = direction * speed;
    // Side walls turn only the horizontal part round: a launch at (6, 8) has the mirror (-6, 8).
    initVelocityReverse = {-initVelocity.x, initVelocity.y};
    if (myRigidbody2D) myRigidbody2D->velocity = initVelocity;

    // Where the path passes the landing cell: along the guide segment that reached it, the point nearest
    // the cell's centre.
    const CellControl* target = shooter ? shooter->targetCellControl : nullptr;
    hasLandingHeight = target != nullptr;
    if (target) {
        const engine::Vector3 cell = target->transform()->position();
        const engine::Vector2 origin = shooter->lastGuideOrigin;
        const engine::Vector2 along = shooter->lastGuideVector.Normalized();
        // Projects the cell's centre onto the guide segment, which needs `along` to have length 1.
        // From origin (0, 0) along (0.6, 0.8), a cell at (3, 5) lies 5.8 along the path, so the
        // landing height is 0.8 * 5.8 = 4.64.
        landingHeight = origin.y + along.y * engine::Vector2::Dot(engine::Vector2{cell.x, cell.y} - origin, along);
    }
}

void BubbleControl::BubbleSet() {
    const ResourceManager* resources = resourceManager.Get();
    if (!bubbleSpriteRenderer || !resources) return;
    const BubbleShooter* shooter = bubbleShooter.Get();
    const int booster = shooter ? shooter->specialBubbleNumber : -1;
    // A booster's picture goes before the colour's. When neither index is in range the renderer
    // keeps the sprite it had.
    if (booster >= 0 && booster < static_cast<int>(GlobalDefine::atlasUI_Item.size())) {
        if (resources->atlasUI)
            bubbleSpriteRenderer->sprite = resources->atlasUI->GetSprite(GlobalDefine::atlasUI_Item[static_cast<std::size_t>(booster)]);
    } else if (bubbleNum >= 0 && bubbleNum < static_cast<int>(resources->cellTexCurrent_Bubble.size())) {
        bubbleSpriteRenderer->sprite = resources->cellTexCurrent_Bubble[static_cast<std::size_t>(bubbleNum)];
    }
}

void BubbleControl::Update() {
    BubbleShooter* shooter = bubbleShooter.Get();
    if (!shooter) return;
    const float height = transform()->position().y;

    // The shot rests in its landing cell once it has come as near it as its path goes, whether or not its
    // trigger felt the cell: a cell a little beside the path, or a step so fast that it passed the cell.
    if (CellControl* target = shooter->targetCellControl; target && hasLandingHeight && height >= landingHeight)
        if (target->TakeShot(*gameObject(), shooter->targetCellControl)) return;

    if (FlightLost(height)) return;

    // The cast drops the fraction: 2 units climbed are 2.31 rows, which counts as 2. A step over
    // several rows raises the speed once, for the highest row reached.
    currentDifference = static_cast<int>((height - initPositionY) * kRowsPerUnit);
    if (currentLine < currentDifference) IncreaseSpeed();
}

// Without a landing cell the limit is kLostHeight above the top cell; the roof limit holds with or
// without one. True tells Update to stop, as the turn has already been ended.
bool BubbleControl::FlightLost(float height) {
    BubbleShooter* shooter = bubbleShooter.Get();
    CellManager* board = shooter->cellManager;
    PoolManager* pools = shooter->poolManager;
    const CellControl* firstCell = pools && !pools->cellControlPool.empty() ? pools->cellControlPool.front() : nullptr;

    const CellControl* target = shooter->targetCellControl;
    if (!target) {
        const CellControl* top = board && board->topCell ? board->topCell : firstCell;
        if (height > HeightOf(top) + kLostHeight) {
            Debug::LogWarning("Unexpected : targetCellControl : null");
            EndFlight();
            return true;
        }
    } else if (target->BubbleOn) {
        // An occupied landing cell is only logged: the flight goes on, and the roof check below
        // still applies.
        Debug::LogWarning("Unexpected : targetCellControl : BubbleOn ({0})", target->cellNumber);
    }

    // The roof line stands a row above the store's first row where the scene has no roof of its own.
    const GameManager* game = gameManager.Get();
    const float roof = game && game->roof ? game->roof->position().y : HeightOf(firstCell) + kRowHeight;
    if (height > roof) {
        Debug::LogWarning("Unexpected : Bubble.y ({0}) > Roof.y ({1})", height, roof);
        EndFlight();
        return true;
    }
    return false;
}

void BubbleControl::EndFlight() {
    gameObject()->SetActive(false);
    if (BubbleShooter* shooter = bubbleShooter.Get()) shooter->EndTurn();
}

void BubbleControl::IncreaseSpeed() {
    currentLine = currentDifference;
    // The factor is worked out from the launch speed and the total rows, so it does not compound:
    // with a gain of 0.1, row 3 gives 1.3 times the launch speed, capped at initAccelMax.
    currentAccel = std::min(initAccelMax, initAccel * static_cast<float>(currentDifference) + 1);
    currentSpeed = currentAccel * initSpeed;
    if (!myRigidbody2D) return;
    // After an odd number of wall bounces the shot flies mirrored; either way it keeps to the ideal
    // reflections of its launch and never drifts.
    const bool mirrored = Sign(myRigidbody2D->velocity.x) != Sign(initVelocity.x);
    myRigidbody2D->velocity = (mirrored ? initVelocityReverse : initVelocity) * currentAccel;
}

// The first wait leaves the launch size on screen for a frame. Only x decides when the loop ends,
// so sizeDelta.x must be above 0.
engine::Routine BubbleControl::SizeUpdate() {
    co_await engine::WaitFrame{};
    const BubbleShooter* shooter = bubbleShooter.Get();
    const engine::Vector3 delta = shooter ? shooter->sizeDelta : engine::Vector3{0.3f, 0.3f, 0};
    while (rendererTransform && rendererTransform->localScale.x > 1) {
        const engine::Vector3 scale = rendererTransform->localScale;
        rendererTransform->localScale = {scale.x - delta.x, scale.y - delta.y, scale.z};
        co_await engine::WaitFrame{};
    }
    // The steps can overshoot: from 1.5 by 0.3 the scale goes to 1.2, then 0.9, and is set to
    // exactly 1 here. The depth scale is left as it was.
    if (rendererTransform) rendererTransform->localScale = {1, 1, rendererTransform->localScale.z};
}
