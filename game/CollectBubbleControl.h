#pragma once
// A collected copy of a dropped bubble (PoolManager::collectBubbleControlPool, on the one child of the pooled
// object of collectBubblePool): when it becomes active it flies straight to the collector and, once there,
// fills the bomb gauge by a tenth; after the level clear it empties the gauge instead. It moves and switches
// off the pooled object it sits on, so the pool sees it free again when it is done.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/BubbleCopy.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BubbleShooter;

class CollectBubbleControl final : public BubbleCopy {
public:
    static constexpr float kCollectGauge = 0.1f;  // of the bomb gauge, per collected bubble
    static constexpr float kStepLength = 8;       // units a frame
    static constexpr float kArriveDistance = 1;
    static constexpr float kFloorHeight = -10;    // a copy this low counts as arrived
    // A flight that neither arrives nor passes the collector (a collector moved away) still ends: far
    // longer than any flight across the screen takes.
    static constexpr int kMaxFlightFrames = 120;

    engine::Vector3 moveDir;  // towards the collector, fixed when the copy is sent
    engine::Transform* bubbleCollecterTransfrom = nullptr;  // the shooter's, taken at every flight
    engine::Ref<BubbleShooter> bubbleShooter;
    // The pooled object the copy sits on (the template sets it); the copy itself when unset.
    engine::GameObject* collectBubble = nullptr;

    void Awake() override;
    void OnEnable() override;

    engine::Routine CollectCoroutine();

    // What one collected bubble books at the collector: a tenth of the bomb gauge, or after the level clear
    // the gauge emptied. Also booked for a dropped bubble that found no copy to fly.
    static void Collected(GameManager& game);

private:
    engine::Transform* Flyer() const;
};
