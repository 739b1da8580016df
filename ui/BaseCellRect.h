#pragma once
// The rectangle of one row of a recycling list and its edges in the content's space. A cell carries the
// content's anchors, so its anchored position is measured from the list's start edge; the edges are the
// anchored position plus the rectangle's own corners.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class BaseCellRect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    int dataIndex = -1;  // -1: not bound

    void Awake() override;

    float Width() const;
    float Height() const;
    void SetWidth(float value);   // keeps the height
    void SetHeight(float value);  // keeps the width

    float Left() const;
    float Right() const;
    float Top() const;
    float Bottom() const;
    // Each setter zeroes the other coordinate of the anchored position.
    void SetLeft(float value);
    void SetRight(float value);
    void SetTop(float value);
    void SetBottom(float value);

    void SetAnchors(engine::Vector2 min, engine::Vector2 max);
    void SetOffsetVertical(float top, float bottom);
    void SetOffsetHorizontal(float left, float right);

private:
    engine::RectTransform& Rect() const { return *rectTransform; }
};
