#pragma once
// The shooter's swap as the player sees it: the current bubble stands on the shooter, the next one beside
// it; when the queue rotates the two bubbles trade places in the time of the shooter's rotate animation.
// Which picture is current follows the shooter's slots, so this only moves the pictures to their slots.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BubbleShooter;

namespace scenes {

class ShooterQueueMotion final : public engine::Component {
public:
    static constexpr float kSwapSeconds = 0.25f;  // the shooter's rotate animation

    BubbleShooter* bubbleShooter = nullptr;
    engine::Vector3 currentPosition{0, 0, 0};
    engine::Vector3 nextPosition{-1.2f, -0.6f, 0};

    void Update() override;
};

}  // namespace scenes
