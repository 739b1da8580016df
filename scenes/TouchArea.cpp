#include "scenes/TouchArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/BubbleShooter.h"

namespace scenes {

namespace {

// Only the main button aims: a right click on the board is no shot.
bool Aims(const engine::PointerEventData& data) { return data.button == engine::PointerButton::Left; }

}  // namespace

void TouchArea::OnPointerDown(engine::PointerEventData& data) {
    if (bubbleShooter && Aims(data)) bubbleShooter->PointerDown();
}

void TouchArea::OnDrag(engine::PointerEventData&) {
    // Taking the drag keeps the press on the touch area however far the pointer slides; the aim itself
    // follows the pointer through the shooter's redraw, which runs every frame while the pointer is held.
}

void TouchArea::OnPointerUp(engine::PointerEventData& data) {
    if (bubbleShooter && Aims(data)) bubbleShooter->PointerUp();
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
