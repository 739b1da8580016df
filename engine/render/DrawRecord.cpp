/*
 * Identifies repeated drawing calls and works out which whole pixels a call can touch. Seal folds
 * a call's fields into a hash once they are set, and SameAs rejects on that hash before it
 * compares the fields themselves, so both have to agree on which fields count for which kind. The
 * other functions turn float rectangles into pixel boxes, rounding outward so that a partly
 * covered pixel is kept, and combine those boxes. DamageAreas builds its joining and its cost
 * estimates on the box functions.
 */
#include "engine/render/DrawRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    // The running hash feeds into each step, so order counts: swapping a rectangle's x and y
    // normally changes the result. Unsigned overflow wraps by definition.
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t Bits(float f) {
    uint32_t b = 0;
    // Copying the bytes is the defined way to read a float's bit pattern; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&b, &f, sizeof b);
    return b;
}

uint64_t MixRect(uint64_t h, const Rect& r) { return Mix(Mix(Mix(Mix(h, Bits(r.x)), Bits(r.y)), Bits(r.width)), Bits(r.height)); }

}  // namespace

bool RecordedDraw::SameAs(const RecordedDraw& o) const {
    // Different hashes settle it cheaply, but equal ones may collide, so the fields are still
    // compared. The clip counts only when it is in force.
    if (hash != o.hash || kind != o.kind || clipped != o.clipped || (clipped && !(clip == o.clip))) return false;
    const SpriteDraw& a = draw;
    const SpriteDraw& b = o.draw;
    if (!(a.dest == b.dest) || !(a.tint == b.tint)) return false;
    if (kind == Kind::Fill) return true;
    return textureId == o.textureId && textureVersion == o.textureVersion && source == o.source && border == o.border &&
           a.rotationDegrees == b.rotationDegrees && a.pivot == b.pivot && a.flipX == b.flipX && a.flipY == b.flipY &&
           a.nineSlice == b.nineSlice && a.borderScale == b.borderScale;
}

void RecordedDraw::Seal() {
    uint64_t h = Mix(static_cast<uint64_t>(kind), clipped ? 1 : 0);
    if (clipped) h = MixRect(h, clip);
    h = MixRect(h, draw.dest);
    h = Mix(Mix(Mix(Mix(h, Bits(draw.tint.r)), Bits(draw.tint.g)), Bits(draw.tint.b)), Bits(draw.tint.a));
    if (kind == Kind::Sprite) {
        h = Mix(Mix(h, textureId), textureVersion);
        h = MixRect(h, source);
        h = Mix(Mix(Mix(Mix(h, Bits(border.left)), Bits(border.bottom)), Bits(border.right)), Bits(border.top));
        h = Mix(Mix(Mix(h, Bits(draw.rotationDegrees)), Bits(draw.pivot.x)), Bits(draw.pivot.y));
        // Three flags share one value, a bit each: flipX with nineSlice gives 1 | 4 = 5.
        h = Mix(h, (draw.flipX ? 1u : 0u) | (draw.flipY ? 2u : 0u) | (draw.nineSlice ? 4u : 0u));
        h = Mix(h, Bits(draw.borderScale));
    }
    hash = h;
}

RectInt ClipPixelBox(const Rect& c) {
    // An x of 1.5 and a width of 2 give left 1 and right edge ceil(3.5) = 4, so three pixels wide.
    const int left = static_cast<int>(std::floor(c.x)), top = static_cast<int>(std::floor(c.y));
    return {left, top, static_cast<int>(std::ceil(c.x + c.width)) - left, static_cast<int>(std::ceil(c.y + c.height)) - top};
}

// Turns the four corners and takes their extremes. A 4 by 2 box at the origin, turned 90 degrees
// about the origin, becomes x -2, y 0, width 2, height 4, apart from float rounding.
Rect TurnedBox(Rect dest, Vector2 pivot, float degrees) {
    if (degrees == 0) return dest;
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Vector2 corners[4] = {{dest.x, dest.y}, {dest.x + dest.width, dest.y}, {dest.x, dest.y + dest.height},
                                {dest.x + dest.width, dest.y + dest.height}};
    for (int i = 0; i < 4; ++i) {
        const float dx = corners[i].x - pivot.x, dy = corners[i].y - pivot.y;
        const float x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
        // The first corner sets all four extremes, so the zeros they start from never widen the
        // box.
        if (i == 0 || x < minX) minX = x;
        if (i == 0 || x > maxX) maxX = x;
        if (i == 0 || y < minY) minY = y;
        if (i == 0 || y > maxY) maxY = y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

namespace Boxes {

bool Empty(const RectInt& r) { return r.width <= 0 || r.height <= 0; }

RectInt Intersect(const RectInt& a, const RectInt& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    // Boxes that only share an edge count as disjoint, and the size becomes zero, never negative.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

RectInt Union(const RectInt& a, const RectInt& b) {
    // An empty box is skipped, or its position would stretch the result.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

bool Overlap(const RectInt& a, const RectInt& b) { return !Empty(Intersect(a, b)); }

bool Inside(const RectInt& inner, const RectInt& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Widening before the multiplication matters: 50000 by 50000 is 2.5 billion, too much for a 32-bit
// int.
int64_t Area(const RectInt& r) { return Empty(r) ? 0 : static_cast<int64_t>(r.width) * r.height; }

RectInt Around(const Rect& r, int margin) {
    // Far outside any screen is as good as infinite, and keeps the arithmetic in range.
    constexpr float kFar = 1 << 24;
    const float x0 = std::clamp(std::floor(r.x), -kFar, kFar), y0 = std::clamp(std::floor(r.y), -kFar, kFar);
    const float x1 = std::clamp(std::ceil(r.x + r.width), -kFar, kFar), y1 = std::clamp(std::ceil(r.y + r.height), -kFar, kFar);
    // The negated comparisons also hold for NaN edges, which must not reach the integer casts.
    if (!(x1 >= x0) || !(y1 >= y0)) return {};
    return {static_cast<int>(x0) - margin, static_cast<int>(y0) - margin, static_cast<int>(x1 - x0) + 2 * margin,
            static_cast<int>(y1 - y0) + 2 * margin};
}

}  // namespace Boxes

}  // namespace engine
