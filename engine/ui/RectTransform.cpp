/*
 * Works out sizes by asking up the chain of parent rectangles, and positions by writing
 * localPosition from the top of that chain down. rect() depends on sizes alone and needs no
 * refresh, whereas world corners do, because they go through localPosition. While a SizesHeld
 * lives, each rectangle keeps the first size it works out.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// The hold in force (0: none) and the last one given out.
uint64_t currentHold = 0;
// Grows with each hold and is not reset, so a size kept under an earlier hold cannot match a later
// one and no rectangle has to be cleared.
uint64_t lastHold = 0;

}  // namespace

RectTransform::SizesHeld::SizesHeld() { currentHold = ++lastHold; }
RectTransform::SizesHeld::~SizesHeld() { currentHold = 0; }

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - offsetMin();
    // Moving the lower-left corner by 10 with pivot 0.25 takes 10 off the size and moves the pivot
    // by 7.5, which leaves the upper-right corner where it was.
    sizeDelta -= shift;
    anchoredPosition += Vector2::Scale(shift, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    // The mirror case: the size grows by the shift and the pivot moves by its own share, so the
    // lower-left corner stays.
    sizeDelta += shift;
    anchoredPosition += Vector2::Scale(shift, pivot);
}

void RectTransform::Stretch() {
    anchorMin = Vector2::Zero();
    anchorMax = Vector2::One();
    anchoredPosition = Vector2::Zero();
    sizeDelta = Vector2::Zero();
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* up = gameObject() ? gameObject()->parent() : nullptr;
    return up ? dynamic_cast<RectTransform*>(up->transform()) : nullptr;
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    // With anchors 0 and 1 in a parent 800 wide, a sizeDelta of -20 gives 780; with equal anchors
    // the size is sizeDelta itself.
    return Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Vector2 RectTransform::AnchorPointIn(Rect parentRect) const {
    // The pivot's share of the anchors' span: with split anchors the pivot sits that far between them.
    const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

Rect RectTransform::rect() const {
    // A sizeDelta or anchor changed during a hold does not show here once this rectangle has been
    // asked.
    if (currentHold != 0 && heldIn == currentHold) return heldRect;
    // Without a rectangle above (a canvas's own rectangle, or a stray object) the parent is a point.
    const RectTransform* up = ParentRect();
    const Rect parentRect = up ? up->rect() : Rect{};
    const Vector2 size = SizeIn({parentRect.width, parentRect.height});
    // Puts the pivot at the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    const Rect own{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (currentHold != 0) {
        heldRect = own;
        heldIn = currentHold;
    }
    return own;
}

void RectTransform::RefreshFromParent() {
    const RectTransform* up = ParentRect();
    const Vector2 anchorPoint = AnchorPointIn(up ? up->rect() : Rect{});
    const Vector2 current = localPosition.xy();
    // A moved localPosition wins over an anchoredPosition set since the last refresh. With the
    // anchor point at 50 and 80 last placed, moving to 90 makes anchoredPosition 40.
    if (current != placedPosition) anchoredPosition = current - anchorPoint;  // moved through localPosition
    const Vector2 placed = anchorPoint + anchoredPosition;
    localPosition.x = placed.x;
    localPosition.y = placed.y;
    // Remembers exactly what was written, so the comparison above finds no difference until other
    // code moves the object.
    placedPosition = placed;
}

void RectTransform::Refresh() {
    // Goes up to the topmost rectangle first, so each one is placed after its parent.
    if (RectTransform* up = ParentRect()) up->Refresh();
    RefreshFromParent();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // TransformPoint works from localPosition, so the placement has to be written there before the
    // corners are converted.
    Refresh();
    const Rect r = rect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.y + r.height}),
            TransformPoint({r.x + r.width, r.y + r.height}), TransformPoint({r.x + r.width, r.y})};
}

}  // namespace engine
