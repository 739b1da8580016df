#pragma once
// Pans a picture with one finger or the mouse (the gallery viewer's full-screen picture): the picture
// follows the pointer from where it was taken. A picture being zoomed (scaling, or two fingers down) does
// not move. Only the first pointer reaches the interface's drag events, so a second finger never pans it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Transform;
}

class DragZoom;

class DragObject final : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    bool isDragging = false;
    engine::Ref<engine::Transform> transformToDrag;  // its own when not set
    engine::Ref<DragZoom> dragZoom;
    bool initOnEnable = true;  // back to where it was made each time it is shown
    engine::Vector3 initPosition;
    engine::Vector3 offset;  // from the pointer to the picture during a drag

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    engine::Transform* Target() const;
    // The zoom has the picture: it is scaling, or two fingers are down.
    bool Ignored();
    // The pointer in the picture's world: the screen itself for an interface picture, the main camera's
    // world at depth 0 for a picture in the scene.
    engine::Vector3 PointerWorld(engine::Vector2 screen) const;
    // A drag moves the picture in its plane only.
    void KeepDepth();
};
