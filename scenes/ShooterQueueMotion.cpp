/*
 * Moves the shooter's two bubble pictures each frame in a straight line towards the positions of
 * their slots, so a change in which picture holds which slot shows up as a glide without any swap
 * state being kept here.
 */
#include "scenes/ShooterQueueMotion.h"

#include <cstddef>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/BubbleShooter.h"

namespace scenes {

void ShooterQueueMotion::Update() {
    if (!bubbleShooter) return;
    // At the swap's pace: a full trade of places takes exactly the rotate animation.
    const float step = (nextPosition - currentPosition).Magnitude() * engine::Time::deltaTime() / kSwapSeconds;
    const engine::Vector3 slots[2] = {currentPosition, nextPosition};
    for (std::size_t slot = 0; slot < 2; ++slot) {
        engine::Transform* picture = bubbleShooter->bubbleSpriteTransform[slot];
        if (!picture) continue;
        const engine::Vector3 way = slots[slot] - picture->localPosition;
        const float distance = way.Magnitude();
        // Landing on the slot once it is within one step prevents overshoot and keeps a distance
        // of zero out of the division.
        picture->localPosition = distance <= step ? slots[slot] : picture->localPosition + way * (step / distance);
    }
}

}  // namespace scenes
