/*
 * Measures a content rectangle against its view and moves it, by normalised position or by a
 * wanted anchored position. Both bounds are expressed in the view's own space, so they can be
 * compared directly even if the content is scaled or rotated. Moves are written to the content's
 * anchoredPosition and refreshed at once, so the next measurement sees them. While the component
 * is enabled, a late-stage hook runs StepMotion.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

RectTransform* ScrollRect::viewRect() const {
    RectTransform* view = viewport.Get();
    return view ? view : rectTransform();
}

void ScrollRect::OnEnable() {
    // The engine is remembered so that OnDisable removes the hook from the same one. The hook
    // captures this object, so it must not outlive it.
    hookOwner = &Engine::Current();
    lateHook = hookOwner->AddHook(FrameStage::Late, [this] { StepMotion(Time::unscaledDeltaTime()); });
}

void ScrollRect::OnDisable() {
    if (hookOwner) hookOwner->RemoveHook(lateHook);
    hookOwner = nullptr;
    lateHook = 0;
    dragging = false;
    velocity = {};
}

void ScrollRect::StopMovement() { velocity = {}; }

bool ScrollRect::ScreenToView(Vector2 screen, Vector2& local) const {
    RectTransform* view = viewRect();
    return view && UiGeometry::ScreenToLocal(*view, screen, local);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = viewRect();
    if (!view) return {};
    const Rect r = view->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = viewRect();
    RectTransform* box = content.Get();
    if (!view || !box) return {};
    const auto corners = box->GetWorldCorners();
    // Fetching the corners refreshed the content's chain; the view is refreshed separately, as it
    // need not be one of the content's ancestors.
    view->Refresh();
    Vector2 lo = view->InverseTransformPoint(corners[0]).xy(), hi = lo;
    // Taking the extremes of all four corners gives the enclosing box when the content is rotated
    // relative to the view.
    for (const Vector3& corner : corners) {
        const Vector2 p = view->InverseTransformPoint(corner).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content shorter than the view counts as filling it, grown about its pivot, so that a short list
    // rests where its pivot puts it and cannot be scrolled.
    const Bounds viewBounds = ViewBounds();
    Bounds bounds{lo, hi};
    Vector2 size = bounds.Size(), centre = bounds.Center();
    const Vector2 excess = viewBounds.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (Axis(excess, axis) <= 0) continue;
        // For a view spanning -300..0 and content -100..0 with its pivot at the top (1), the
        // excess is 200, the centre moves from -50 to -150, and the grown box fills -300..0.
        Axis(centre, axis) -= Axis(excess, axis) * (Axis(box->pivot, axis) - 0.5f);
        Axis(size, axis) = Axis(viewBounds.Size(), axis);
    }
    return {centre - size / 2, centre + size / 2};
}

// Tests the content as if already moved by delta and returns the correction, zero when no gap
// shows. With a view 0..300 and content 20..520, the left gap gives -20. The small tolerance keeps
// rounding errors from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    Bounds box = ContentBounds();
    box.min += delta;
    box.max += delta;
    if (horizontal) {
        const float minOffset = view.min.x - box.min.x, maxOffset = view.max.x - box.max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = view.min.y - box.min.y, maxOffset = view.max.y - box.max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* box = content.Get();
    if (!box) return;
    // An axis that does not scroll keeps its present position, whatever the caller asked for.
    if (!horizontal) position.x = box->anchoredPosition.x;
    if (!vertical) position.y = box->anchoredPosition.y;
    if (position == box->anchoredPosition) return;
    box->anchoredPosition = position;
    box->RefreshFromParent();
}

float ScrollRect::Normalized(int axis) {
    const Bounds view = ViewBounds(), box = ContentBounds();
    const float hidden = Axis(box.Size(), axis) - Axis(view.Size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.001f) return Axis(view.min, axis) > Axis(box.min, axis) ? 1.f : 0.f;
    // A view 0..300 over content -50..450 hides 200, of which 50 lies before the view: 0.25.
    return (Axis(view.min, axis) - Axis(box.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* box = content.Get();
    if (!box) return;
    const Bounds view = ViewBounds(), bounds = ContentBounds();
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    // The inverse of Normalized: 0.25 of 200 hidden units puts the content's lower edge 50 below
    // the view's. When nothing is hidden, every value asks for the same place.
    const float wantedMin = Axis(view.min, axis) - value * hidden;
    // The bounds are measured in the view's space, the anchored position in the content's parent's.
    float scale = 1;
    if (RectTransform* view = viewRect(); view && box->parent()) {
        // A distance in view units times the view's world scale, divided by the parent's, is the
        // same distance in the parent's units: 10 units at scales 2 and 1 become 20. A parent
        // scale near zero leaves the factor at 1.
        const float up = Axis(box->parent()->lossyScale().xy(), axis), down = Axis(view->lossyScale().xy(), axis);
        if (std::fabs(up) > 1e-6f) scale = down / up;
    }
    Vector2 position = box->anchoredPosition;
    const float target = Axis(position, axis) + (wantedMin - Axis(bounds.min, axis)) * scale;
    // Differences this small are ignored, which leaves the velocity alone as well. A real move
    // stops coasting on this axis, so that it does not carry the content off the position just
    // set.
    if (std::fabs(Axis(position, axis) - target) > 0.01f) {
        Axis(position, axis) = target;
        box->anchoredPosition = position;
        box->RefreshFromParent();
        Axis(velocity, axis) = 0;
    }
}

Vector2 ScrollRect::normalizedPosition() { return {Normalized(0), Normalized(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    // The bounds are measured again here, after the horizontal move has been applied.
    SetNormalized(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

}  // namespace engine
