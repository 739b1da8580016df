/*
 * Pans a target by noting at the start of a drag how far the pointer is from it and keeping that
 * distance on each move. Ignored guards all three drag handlers, so a zoom holds the picture
 * still, and KeepDepth closes each of them.
 */
#include "meta/DragObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "meta/DragZoom.h"

engine::Transform* DragObject::Target() const { return transformToDrag.Get() ? transformToDrag.Get() : transform(); }

void DragObject::Awake() {
    isDragging = false;
    // OnEnable returns the picture to this position, and its z is the depth KeepDepth restores.
    initPosition = Target()->position();
}

void DragObject::OnEnable() {
    if (initOnEnable) Target()->SetPosition(initPosition);
    isDragging = false;
}

void DragObject::OnDisable() { isDragging = false; }

bool DragObject::Ignored() {
    const DragZoom* zoom = dragZoom.Get();
    // Without a zoom component a second finger changes nothing here.
    if (!zoom) return false;
    // A second finger makes the gesture a zoom: the picture stops following the first.
    if (engine::Input::touchCount() > 1) isDragging = false;
    return zoom->isScaling || engine::Input::touchCount() > 1;
}

engine::Vector3 DragObject::PointerWorld(engine::Vector2 screen) const {
    if (dynamic_cast<engine::RectTransform*>(Target())) return {screen.x, screen.y, 0};
    if (const engine::Camera* camera = engine::Camera::main()) return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

void DragObject::KeepDepth() {
    engine::Transform* target = Target();
    engine::Vector3 at = target->position();
    if (at.z == initPosition.z) return;
    at.z = initPosition.z;
    target->SetPosition(at);
}

void DragObject::OnBeginDrag(engine::PointerEventData& data) {
    if (Ignored()) return;
    // With the pointer at x 120 and the picture at x 100 the offset is 20, so moving the pointer
    // to 150 puts the picture at 130.
    offset = PointerWorld(data.position) - Target()->position();
    isDragging = true;
    KeepDepth();
}

void DragObject::OnDrag(engine::PointerEventData& data) {
    if (Ignored()) return;
    Target()->SetPosition(PointerWorld(data.position) - offset);
    KeepDepth();
}

void DragObject::OnEndDrag(engine::PointerEventData&) {
    if (Ignored()) return;
    offset = {};
    isDragging = false;
    KeepDepth();
}
