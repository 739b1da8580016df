#include "game/CollectBubbleControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"

namespace {

constexpr int kBombGauge = static_cast<int>(ItemType::bomb);

engine::Vector2 Planar(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void CollectBubbleControl::Awake() {
    BubbleCopy::Awake();
    bubbleShooter = SceneManagerOf(gameManager ? gameManager->bubbleShooter : nullptr);
}

void CollectBubbleControl::OnEnable() {
    // The collector belongs to the shooter, which may be placed anew between levels.
    if (const BubbleShooter* shooter = bubbleShooter.Get(); shooter && shooter->bubbleCollecterTransfrom)
        bubbleCollecterTransfrom = shooter->bubbleCollecterTransfrom;
    SetPictures();
    moveDir = engine::Vector3::Zero();
    if (bubbleCollecterTransfrom) {
        const engine::Vector2 towards = Planar(bubbleCollecterTransfrom->position() - Flyer()->position()).Normalized();
        moveDir = {towards.x, towards.y, 0};
    }
    StartCoroutine(CollectCoroutine());
}

engine::Routine CollectBubbleControl::CollectCoroutine() {
    engine::Transform* flyer = Flyer();
    // Without a collector the bubble counts as collected where it is.
    for (int frame = 0; bubbleCollecterTransfrom && frame < kMaxFlightFrames; ++frame) {
        const engine::Vector3 position = flyer->position();
        const engine::Vector2 remaining = Planar(bubbleCollecterTransfrom->position() - position);
        if (remaining.Magnitude() <= kArriveDistance || position.y <= kFloorHeight) break;
        // A step of 8 units can leap over the collector: once it lies behind, the bubble is there.
        if (engine::Vector2::Dot(remaining, Planar(moveDir)) <= 0) break;
        flyer->SetPosition(position + moveDir * kStepLength);
        co_await engine::WaitFrame{};
    }
    if (GameManager* game = gameManager.Get()) Collected(*game);
    flyer->gameObject()->SetActive(false);
}

void CollectBubbleControl::Collected(GameManager& game) {
    if (game.clear) {
        // After the clear the full gauges are paid out as points: a late bubble leaves the bomb gauge empty.
        game.itemGaugeValue[kBombGauge] = 0;
        game.ItemGaugeUp(kBombGauge, 0);  // shows the emptied gauge
    } else {
        game.ItemGaugeUp(kBombGauge, kCollectGauge);
    }
}

engine::Transform* CollectBubbleControl::Flyer() const {
    return collectBubble ? collectBubble->transform() : transform();
}
