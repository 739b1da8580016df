// Dragging, the wheel, and the motion after release: coasting with inertia, the elastic pull back.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

constexpr float kWheelStep = 20;  // canvas units one wheel step scrolls at sensitivity 1

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a pull past its end: less and less the further it goes, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {  // overshot: rest on the target
        output = target;
        speed = 0;
    }
    return output;
}

}  // namespace

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    velocity = {};  // a touch catches a coasting list
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    if (!ScreenToView(data.position, pointerStartLocal)) return;
    contentStartPosition = content->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || data.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!ScreenToView(data.position, local)) return;
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (AxisOf(offset, axis) != 0) Axis(position, axis) -= RubberDelta(AxisOf(offset, axis), AxisOf(viewSize, axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    // Wheel away from the player shows what lies above (or, on a sideways list, to the left).
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition + delta * (kWheelStep * scrollSensitivity);
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::StepMotion(float deltaTime) {
    RectTransform* box = content.Get();
    if (!box || !isActiveAndEnabled()) return;
    box->Refresh();
    const Vector2 offset = CalculateOffset({});
    if (!dragging && deltaTime > 0 && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = box->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                float speed = Axis(velocity, axis);
                const float from = Axis(position, axis);
                Axis(position, axis) = SmoothDamp(from, from + AxisOf(offset, axis), speed, elasticity, deltaTime);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity, axis) = speed;
            } else if (inertia) {
                Axis(velocity, axis) *= std::pow(decelerationRate, deltaTime);
                if (std::fabs(Axis(velocity, axis)) < 1) Axis(velocity, axis) = 0;
                Axis(position, axis) += Axis(velocity, axis) * deltaTime;
            } else {
                Axis(velocity, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - box->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && deltaTime > 0) {
        const Vector2 speed = (box->anchoredPosition - prevPosition) / deltaTime;
        velocity = Vector2::Lerp(velocity, speed, std::min(1.f, deltaTime * 10));
    }
    RaiseIfMoved();
}

void ScrollRect::RaiseIfMoved() {
    RectTransform* box = content.Get();
    if (!box) return;
    // Measured against the origin before the first frame, so a position set while building is reported.
    if (box->anchoredPosition == prevPosition) return;
    prevPosition = box->anchoredPosition;
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
