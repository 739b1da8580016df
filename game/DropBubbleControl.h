#pragma once
// A bubble leaving the board does not vanish: a pooled copy (PoolManager::dropBubblePool) takes its picture
// and plays one of three departures when it becomes active. A dropped bubble is tossed up with a sideways
// kick and falls, scores 100, shows "100" a second later and sends a collected copy to the collector; a shot
// swallowed by a black hole shrinks into it; a bonus bubble of the level clear is thrown up, scores 500 and
// bursts 0.8 s later. Each departure ends by switching the copy off, which hands it back to its pool.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/FallingBubble.h"
#include "game/BubbleCopy.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class PoolManager;

class DropBubbleControl final : public BubbleCopy {
public:
    // The departures, as the board asks for them.
    enum DropType {
        Dropped = FallingBubble::Dropped,
        ClearBonus = FallingBubble::ClearBonus,
        Swallowed = FallingBubble::Swallowed,
    };
    static constexpr int kDropScore = 100;
    static constexpr int kClearBonusScore = 500;
    static constexpr float kRemoveDelaySeconds = 1.0f;     // from the drop to its "100"
    static constexpr float kEndRemoveDelaySeconds = 0.8f;  // from the throw to the burst

    int dropType = -1;
    float bounceSpeed = 8;  // launch speed of a dropped bubble (scene data)
    engine::CircleCollider2D* circleCollider2D = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
    engine::Color removeColorValue{0, 0, 0, 0.1f};  // taken off the bubble pictures each fading frame
    engine::WaitSeconds removeDelay{kRemoveDelaySeconds};
    engine::WaitSeconds endRemoveDelay{kEndRemoveDelaySeconds};
    engine::Ref<PoolManager> poolManager;

    // Sends `bubble` on its departure with the first free copy of the pool; false when every copy is busy.
    // The score of a departure is booked either way: without a copy it is counted at once and shown when
    // the copy would have shown it.
    static bool Launch(const FallingBubble& bubble, PoolManager& pools);
    // The same for one of many bubbles leaving the board in one sweep. No copy ends while a sweep runs
    // (every departure waits at least a frame), so the copies before `searchFrom` are known to be busy and
    // are not looked at again; it moves past the copy taken, or to the pool's end when none was free.
    static bool Launch(const FallingBubble& bubble, PoolManager& pools, int& searchFrom);

    void Awake() override;
    void OnEnable() override;

    engine::Routine DropRemoveCoroutine();
    engine::Routine EndRemoveCoroutine();
    engine::Routine BlackHoleInsertCoroutine();

private:
    // The score label "num" at the copy, in the bubble's colours, at `scale`.
    void ShowPlusScore(int num, engine::Vector3 scale);
    // The pop effect in the bubble's colour at the copy.
    void ShowPopEffect(engine::Vector3 scale);
    // The collected copy that flies to the collector; booked at once when none is free.
    void SendCollectedCopy();
    // The score of a departure (none for a swallowed shot), and what it books when no copy shows it.
    static int ScoreOf(int dropType);
    static engine::Routine BookedWithoutCopy(GameManager* game, int dropType);
    static void BookedAtOnce(GameManager& game, int dropType);
};
