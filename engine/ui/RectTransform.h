#pragma once
// The Transform of an interface object: a rectangle placed inside its parent's rectangle by anchors (points
// of the parent, normalised), a pivot (the rectangle's own fixed point, normalised), an anchored position
// (the pivot's offset from the anchor point) and a size delta (the size beyond the anchors' span).
// Coordinates are canvas units with y up; a screen-space canvas's world space is the screen in pixels with
// the origin at the bottom-left.
//
// The placement is the truth and localPosition follows it: every query first refreshes the chain of
// rectangles from the canvas down. Code that moves the object through localPosition (tweens, SetParent)
// still works: a localPosition that differs from the one last placed is taken as the new anchored position.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform final : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The lower-left and upper-right corners relative to their anchors; setting one keeps the other corner.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Stretches over the whole parent (anchors 0..1, no offsets).
    void Stretch();
    // Anchors and pivot together at one normalised point of the parent, with a fixed size.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {});

    // The rectangle in its own space (the pivot at the origin). Its size follows the parents' sizes at
    // once; only the world placement needs the refresh below.
    Rect rect() const;
    Vector2 size() const { const Rect r = rect(); return {r.width, r.height}; }
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners();
    // Parent's rectangle first, then this one: brings localPosition in line with the placement.
    void Refresh();

    // While one of these lives (the interface being drawn: nothing changes a rectangle's size then), each
    // rectangle's size is worked out once and kept, instead of again from the canvas down at every ask.
    class SizesHeld final {
    public:
        SizesHeld();
        ~SizesHeld();
        SizesHeld(const SizesHeld&) = delete;
        SizesHeld& operator=(const SizesHeld&) = delete;
    };

    // One step of the refresh, for a pass that walks the tree from the top and has refreshed the parent.
    void RefreshFromParent();
    // The placement inside a parent rectangle of the given size and lower-left corner (parent space).
    Vector2 SizeIn(Vector2 parentSize) const;
    Vector2 AnchorPointIn(Rect parentRect) const;

private:
    RectTransform* ParentRect() const;

    Vector2 placedPosition;  // the localPosition written by the last refresh
    mutable Rect heldRect;   // rect() as of the hold numbered `heldIn`
    mutable uint64_t heldIn = 0;
};

}  // namespace engine
