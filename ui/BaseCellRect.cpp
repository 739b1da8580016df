/*
 * Turns a cell's anchored position and its pivot-relative rectangle into edges that can be read
 * and set. The setters work the getters' sum backwards, so a row can be laid against a neighbour's
 * edge whatever its pivot is. Everything except Awake goes through rectTransform, which has to be
 * set first.
 */
#include "ui/BaseCellRect.h"

#include "ui/RectSize.h"

void BaseCellRect::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

float BaseCellRect::Width() const { return Rect().size().x; }
float BaseCellRect::Height() const { return Rect().size().y; }
void BaseCellRect::SetWidth(float value) { SetRectSize(Rect(), {value, Height()}); }
void BaseCellRect::SetHeight(float value) { SetRectSize(Rect(), {Width(), value}); }

float BaseCellRect::Left() const { return Rect().anchoredPosition.x + Rect().rect().x; }
float BaseCellRect::Right() const {
    const engine::Rect r = Rect().rect();
    return Rect().anchoredPosition.x + r.x + r.width;
}
float BaseCellRect::Top() const {
    const engine::Rect r = Rect().rect();
    return Rect().anchoredPosition.y + r.y + r.height;
}
float BaseCellRect::Bottom() const { return Rect().anchoredPosition.y + Rect().rect().y; }

void BaseCellRect::SetLeft(float value) { Rect().anchoredPosition = {value - Rect().rect().x, 0}; }
void BaseCellRect::SetRight(float value) {
    const engine::Rect r = Rect().rect();
    Rect().anchoredPosition = {value - (r.x + r.width), 0};
}
// The size must be final before this call, since the result depends on it: with a height of 200
// and the pivot at the middle, r.y is -100, so a top of -20 gives an anchored y of -120.
void BaseCellRect::SetTop(float value) {
    const engine::Rect r = Rect().rect();
    Rect().anchoredPosition = {0, value - (r.y + r.height)};
}
void BaseCellRect::SetBottom(float value) { Rect().anchoredPosition = {0, value - Rect().rect().y}; }

void BaseCellRect::SetAnchors(engine::Vector2 min, engine::Vector2 max) {
    Rect().anchorMin = min;
    Rect().anchorMax = max;
}

// Both arguments are insets; the top one is negated because offsetMax grows upwards, out of the
// content.
void BaseCellRect::SetOffsetVertical(float top, float bottom) {
    Rect().SetOffsetMin({Rect().offsetMin().x, bottom});
    Rect().SetOffsetMax({Rect().offsetMax().x, -top});
}

void BaseCellRect::SetOffsetHorizontal(float left, float right) {
    Rect().SetOffsetMin({left, Rect().offsetMin().y});
    Rect().SetOffsetMax({-right, Rect().offsetMax().y});
}
