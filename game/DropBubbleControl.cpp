/*
 * Turns a bubble that leaves the board into a moving pooled copy and books its score. Launch fills
 * a free copy and switches it on; OnEnable then clears what an earlier flight left, picks the
 * motion by dropType and starts the matching routine. The score is counted as the copy becomes
 * active. If no copy is to be had, a routine on the game manager does the booking instead, so both
 * paths must keep the same scores and delays.
 */
#include "game/DropBubbleControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/BoardHooks.h"
#include "game/CollectBubbleControl.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "ui/UIManager.h"

namespace {

constexpr float kGravityScale = 5;

engine::Vector2 Kicked(float upward, float speed) {
    // The vector is normalized, so `upward` sets only how steep the throw is, not how fast: 1
    // allows up to 45 degrees off vertical, 5 only about 11.
    const float sideways = engine::Random::Range(-1.0f, 1.0f);
    return engine::Vector2{sideways, upward}.Normalized() * speed;
}

}  // namespace

bool DropBubbleControl::Launch(const FallingBubble& bubble, PoolManager& pools) {
    int searchFrom = 0;
    return Launch(bubble, pools, searchFrom);
}

bool DropBubbleControl::Launch(const FallingBubble& bubble, PoolManager& pools, int& searchFrom) {
    const int index = PoolManager::FirstFreeIndex(pools.dropBubblePool, searchFrom);
    // Taking copy 7 makes the next search start at 8; after a miss the start is the pool's size,
    // so the rest of the sweep finds nothing without looking again.
    searchFrom = index < 0 ? static_cast<int>(pools.dropBubblePool.size()) : index + 1;
    DropBubbleControl* copy = index < 0 ? nullptr : pools.dropBubblePool[static_cast<std::size_t>(index)].Get();
    if (!copy) {
        // Every copy is busy: the player misses the picture, not the points nor the gauge.
        GameManager* game = GameManager::Instance();
        const engine::RoutineHandle booking = game->StartCoroutine(BookedWithoutCopy(game, bubble.dropType));
        // A swallowed shot scores 0, so landing here after its routine has already ended books
        // nothing, and no score is counted twice.
        if (!booking.IsRunning()) BookedAtOnce(*game, bubble.dropType);  // a game manager switched off runs no routine
        return false;
    }
    // The type, picture and position must be in place before SetActive, because OnEnable reads
    // them to choose and start the departure.
    copy->dropType = bubble.dropType;
    copy->TakeBubble(bubble);
    copy->transform()->SetPosition(bubble.position);
    copy->gameObject()->SetActive(true);
    return true;
}

int DropBubbleControl::ScoreOf(int dropType) {
    switch (dropType) {
        case Dropped: return kDropScore;
        case ClearBonus: return kClearBonusScore;
        default: return 0;
    }
}

engine::Routine DropBubbleControl::BookedWithoutCopy(GameManager* game, int dropType) {
    // Counted at once and shown when the copy would have shown it, as the departures do.
    const int score = ScoreOf(dropType);
    if (score == 0) co_return;
    game->ScoreUp(score);
    co_await engine::WaitSeconds{dropType == Dropped ? kRemoveDelaySeconds : kEndRemoveDelaySeconds};
    game->DisplayScoreUp(score);
    // Only a dropped bubble feeds the collector; a clear bonus books points alone.
    if (dropType == Dropped) CollectBubbleControl::Collected(*game);
}

void DropBubbleControl::BookedAtOnce(GameManager& game, int dropType) {
    const int score = ScoreOf(dropType);
    if (score == 0) return;
    game.ScoreUp(score);
    game.DisplayScoreUp(score);
    if (dropType == Dropped) CollectBubbleControl::Collected(game);
}

void DropBubbleControl::Awake() {
    BubbleCopy::Awake();
    poolManager = SceneManagerOf(gameManager ? gameManager->poolManager : nullptr);
    if (!_rigidbody2D) _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (!circleCollider2D) circleCollider2D = GetComponent<engine::CircleCollider2D>();
}

void DropBubbleControl::OnEnable() {
    GameManager* game = gameManager.Get();
    const UIManager* ui = game && game->uiManager ? game->uiManager : UIManager::Instance();
    engine::Rigidbody2D* body = _rigidbody2D;
    // A copy last used for a swallowed shot still has gravity 0, so gravity and velocity are set
    // anew before the departure is chosen.
    if (body) {
        body->gravityScale = kGravityScale;
        body->velocity = engine::Vector2::Zero();
    }
    transform()->localScale = engine::Vector3::One();
    SetPictures();
    SetBubbleColor(engine::Color::White());

    switch (dropType) {
        case Dropped:
            StartCoroutine(DropRemoveCoroutine());
            if (game) game->ScoreUp(ScoreOf(dropType));
            if (body) {
                body->velocity = Kicked(1, bounceSpeed);
                body->gravityScale = ui->shooterScale * kGravityScale;
            }
            // Solid, so that it may bounce on a floor the scene gives it; the cells never stop it.
            if (circleCollider2D) circleCollider2D->isTrigger = false;
            break;
        case ClearBonus: {
            StartCoroutine(EndRemoveCoroutine());
            if (game) game->ScoreUp(ScoreOf(dropType));
            transform()->localScale = ui->shotBubbleScale;
            if (body) {
                const engine::Vector2 direction = Kicked(5, 1);
                const int strength = engine::Random::Range(28, 34);
                // Speed and gravity both grow with shooterScale: at 0.5 a strength of 30 gives
                // speed 15 under a gravity scale of 2.5.
                body->velocity = direction * (static_cast<float>(strength) * ui->shooterScale);
                body->gravityScale = ui->shooterScale * kGravityScale;
            }
            // Set each time, since the same copy may have been solid as a dropped bubble.
            if (circleCollider2D) circleCollider2D->isTrigger = true;
            break;
        }
        case Swallowed:
            StartCoroutine(BlackHoleInsertCoroutine());
            if (circleCollider2D) circleCollider2D->isTrigger = true;
            if (body) body->gravityScale = 0;
            break;
        default:
            break;
    }
}
