#pragma once
// A scroll view: a content rectangle moved inside a viewport (clipped to it) by dragging or the wheel, with
// inertia after release and an elastic pull back when dragged past its ends. Positions are normalised: 0 is
// the content's left or bottom end in view, 1 its right or top end. A drag that starts on a button inside
// the view belongs to the view: the event system hands it over and the button gives no click.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Engine;

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the view's own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds (roughly) the pull back past an end takes
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second of coasting
    float scrollSensitivity = 1;     // a wheel step scrolls 20 canvas units times this
    UiEvent<Vector2> onValueChanged; // the normalised position, raised in the late stage of a frame the content moved in

    Vector2 velocity;  // canvas units per second, of the content

    RectTransform* rectTransform() const;
    RectTransform* viewRect() const;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    // Ends any coasting or pull back where the content is now.
    void StopMovement();
    bool isDragging() const { return dragging; }

    void OnEnable() override;
    void OnDisable() override;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // One step of the motion (inertia, pull back), run in the engine's late stage while the view is enabled;
    // `deltaTime` is unscaled seconds, so lists still scroll while the game is paused.
    void StepMotion(float deltaTime);

private:
    struct Bounds {
        Vector2 min, max;  // the content's rectangle in the viewport's space
        Vector2 Size() const { return max - min; }
        Vector2 Center() const { return (min + max) / 2; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move to bring it back inside its limits.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    float Normalized(int axis);
    // Turns a screen point into the viewport's space; false when it cannot.
    bool ScreenToView(Vector2 screen, Vector2& local) const;
    void RaiseIfMoved();

    Engine* hookOwner = nullptr;  // the engine whose late stage moves this view
    int lateHook = 0;
    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 prevPosition;  // the content's position when last reported
};

}  // namespace engine
