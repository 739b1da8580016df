#include "scenes/TouchArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/BubbleShooter.h"

namespace scenes {

namespace {

// Only the main button aims: a right click on the board is no shot.
bool Aims(const engine::PointerEventData& data) { return data.button == engine::PointerButton::Left; }

}  // namespace

bool TouchArea::OnNextBubble(engine::Vector2 screen) const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::SpriteRenderer* next = bubbleShooter->bubbleSprite[1];
    const engine::SpriteRenderer* current = bubbleShooter->bubbleSprite[0];
    if (!camera || !next || !current || !next->gameObject()->activeInHierarchy()) return false;
    // Taken as a circle half as wide as the two bubbles stand apart, so a press never swaps that was
    // nearer the current bubble.
    const engine::Vector3 nextAt = next->transform()->position();
    const engine::Vector3 currentAt = current->transform()->position();
    const engine::Vector3 pressed = camera->ScreenToWorldPoint({screen.x, screen.y, nextAt.z - camera->transform()->position().z});
    const engine::Vector2 apart{nextAt.x - currentAt.x, nextAt.y - currentAt.y};
    const engine::Vector2 offset{pressed.x - nextAt.x, pressed.y - nextAt.y};
    const float reach = 0.5f * apart.Magnitude();
    return offset.x * offset.x + offset.y * offset.y <= reach * reach;
}

void TouchArea::OnPointerDown(engine::PointerEventData& data) {
    if (!bubbleShooter || !Aims(data)) return;
    swapPress = OnNextBubble(data.position);
    if (swapPress) {
        bubbleShooter->BubbleChangeStart();
        return;
    }
    bubbleShooter->PointerDown();
}

void TouchArea::OnDrag(engine::PointerEventData&) {
    // Taking the drag keeps the press on the touch area however far the pointer slides; the aim itself
    // follows the pointer through the shooter's redraw, which runs every frame while the pointer is held.
}

void TouchArea::OnPointerUp(engine::PointerEventData& data) {
    if (!bubbleShooter || !Aims(data)) return;
    if (swapPress) {
        swapPress = false;
        return;
    }
    bubbleShooter->PointerUp();
}

TouchArea* BuildTouchArea(engine::GameObject* canvas, BubbleShooter& shooter) {
    engine::GameObject* area = engine::GameObject::Create("TouchArea", canvas, true);
    dynamic_cast<engine::RectTransform*>(area->transform())->Stretch();
    auto* picture = area->AddComponent<engine::Image>();
    picture->color = engine::Color(1, 1, 1, 0);  // seen by the pointer, not by the player
    auto* touch = area->AddComponent<TouchArea>();
    touch->bubbleShooter = &shooter;
    return touch;
}

}  // namespace scenes
