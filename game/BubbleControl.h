#pragma once
// The flying shot: one per pooled shot body (PoolManager::bubbleRigidbodyPool). It is launched along the
// aim, gains speed with every row it climbs, bounces off the side walls through the physics, and comes to
// rest in the shooter's landing cell when its trigger touches that cell (CellControl's shot contact). A
// flight that cannot end in a cell (no landing cell, or above the roof) is ended and the turn goes on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class BubbleShooter;
class GameManager;
class ResourceManager;

class BubbleControl final : public engine::Component {
public:
    // Rows are 0.866 apart: this many rows to a world unit of height.
    static constexpr float kRowsPerUnit = 1.1547344f;
    // A shot this far above the top visible cell without a landing cell has nowhere to go.
    static constexpr float kLostHeight = 2;

    int bubbleNum = -1;
    float initPositionY = 0;
    float initSpeed = 0;
    float initAccel = 0;
    float initAccelMax = 0;
    engine::Vector2 initAngle;
    engine::Vector2 initVelocity;
    engine::Vector2 initVelocityReverse;  // after an odd number of wall bounces
    int currentLine = 0;        // rows climbed when the speed was last raised
    int currentDifference = 0;  // rows climbed now
    float currentAccel = 1;
    float currentSpeed = 0;
    // The body's own parts (the template sets them; the body's own collider and rigid body when unset).
    engine::CircleCollider2D* circleCollider2D = nullptr;
    engine::Rigidbody2D* myRigidbody2D = nullptr;
    engine::Transform* rendererTransform = nullptr;
    engine::SpriteRenderer* bubbleSpriteRenderer = nullptr;
    engine::GameObject* bubbleTrigger = nullptr;  // on the shot-trigger layer: what the landing cell feels
    // Taken from the game manager when the body wakes.
    engine::Ref<ResourceManager> resourceManager;
    engine::Ref<GameManager> gameManager;
    engine::Ref<BubbleShooter> bubbleShooter;
    // The height at which the shot's path passes its landing cell most closely. The path only ever climbs,
    // so a shot at or above it has reached its cell even if no trigger contact was felt (a cell beside the
    // path, or a step that jumped over it). Unset while there is no landing cell.
    bool hasLandingHeight = false;
    float landingHeight = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void FindReference();
    // Launches the body along `direction` (normalised) at `speed`, gaining `accel` of it per row up to
    // `accelMax` times.
    void Initialize(engine::Vector2 direction, float speed, float accel, float accelMax);
    // The shot's picture: its colour's bubble, or the booster being fired.
    void BubbleSet();
    void IncreaseSpeed();
    // A shot drawn larger than 1 shrinks to its size frame by frame.
    engine::Routine SizeUpdate();

private:
    // The two guards of a flight that cannot end in a cell; true when the flight was ended.
    bool FlightLost(float height);
    void EndFlight();
};
