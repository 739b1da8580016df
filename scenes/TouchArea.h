#pragma once
// The level's touch area: an invisible target over the whole game canvas. Holding the left button (or a
// finger) anywhere on it aims the shooter, moving it moves the aim, letting go fires at the predicted cell.
// Buttons of the level's interface lie on canvases above it and take their own presses first.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}  // namespace engine

class BubbleShooter;

namespace scenes {

class TouchArea final : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler {
public:
    BubbleShooter* bubbleShooter = nullptr;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    // The press landed on the next bubble and swapped it with the current one: it aims at nothing.
    bool swapPress = false;
    bool OnNextBubble(engine::Vector2 screen) const;
};

// Makes the touch area as a stretched, fully transparent picture under `canvas`.
TouchArea* BuildTouchArea(engine::GameObject* canvas, BubbleShooter& shooter);

}  // namespace scenes
