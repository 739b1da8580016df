/*
 * Rasterises signed-distance shapes into a grid of premultiplied colours and converts the result
 * to a straight-alpha image. Both Fill overloads end in Cover, which finds the pixels a shape
 * touches and hands each one's coverage to the blend step; KeepInside uses the same edge ramp to
 * cut away what is already painted. Every write must keep the pixels premultiplied, because Draw
 * adds them as they are and At, which ToImage reads through, divides by alpha.
 */
#include "scenes/BoardCanvas.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

// Coverage of a pixel whose centre lies `distance` pixels from the edge: a one-pixel ramp across the edge.
float CoverageAt(float distance) { return engine::Mathf::Clamp01(0.5f - distance); }

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty. It is sized from w and h, which must stay
// declared before px to be initialised first.
BoardCanvas::BoardCanvas(int width, int height)
    : w(std::max(width, 1)), h(std::max(height, 1)), px(static_cast<std::size_t>(w) * h, Color::Clear()) {}

template <class Apply>
void BoardCanvas::Cover(const engine::Rect& bounds, const std::function<float(Vector2)>& distance, Apply apply) {
    // The extra pixel on each side leaves room for the ramp, which reaches half a pixel past the
    // edge. Bounds from 10 to 15 scan pixels 9 to 15; a box wholly off the canvas scans none.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(bounds.x + bounds.width + 1)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(bounds.y + bounds.height + 1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            const float coverage = CoverageAt(distance(p));
            if (coverage > 0) apply(px[static_cast<std::size_t>(y) * w + x], p, coverage);
        }
}

void BoardCanvas::Fill(const Shape& shape, const engine::Paint& paint, Blend blend) {
    Cover(shape.bounds, shape.distance, [&](Color& dst, Vector2 p, float coverage) {
        const Color s = paint.At(p);
        const float a = s.a * coverage;
        switch (blend) {
            case Blend::Over:
                dst = {s.r * a + dst.r * (1 - a), s.g * a + dst.g * (1 - a), s.b * a + dst.b * (1 - a), a + dst.a * (1 - a)};
                break;
            case Blend::Atop: {
                // The new colour is scaled by the alpha already there, so an empty pixel stays
                // empty and a half-covered edge pixel stays half covered.
                const float k = a * dst.a;
                dst = {s.r * k + dst.r * (1 - a), s.g * k + dst.g * (1 - a), s.b * k + dst.b * (1 - a), dst.a};
                break;
            }
            case Blend::Erase:
                dst = {dst.r * (1 - a), dst.g * (1 - a), dst.b * (1 - a), dst.a * (1 - a)};
                break;
        }
    });
}

void BoardCanvas::Fill(const Shape& shape, Color color, Blend blend) { Fill(shape, engine::Paint::Solid(color), blend); }

void BoardCanvas::KeepInside(const Shape& shape) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color& c = px[static_cast<std::size_t>(y) * w + x];
            if (c.a <= 0) continue;
            const float k = CoverageAt(shape.distance({x + 0.5f, y + 0.5f}));
            c = {c.r * k, c.g * k, c.b * k, c.a * k};
        }
}

void BoardCanvas::Draw(const BoardCanvas& other, Vector2 at, float opacity) {
    const int ox = static_cast<int>(std::lround(at.x));
    const int oy = static_cast<int>(std::lround(at.y));
    for (int y = 0; y < other.h; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= h) continue;
        for (int x = 0; x < other.w; ++x) {
            const int tx = x + ox;
            if (tx < 0 || tx >= w) continue;
            const Color& s = other.px[static_cast<std::size_t>(y) * other.w + x];
            if (s.a <= 0) continue;
            Color& d = px[static_cast<std::size_t>(ty) * w + tx];
            const float a = s.a * opacity;
            // The source is already premultiplied, so its colour is scaled by opacity alone;
            // multiplying by its alpha again would darken translucent pixels.
            d = {s.r * opacity + d.r * (1 - a), s.g * opacity + d.g * (1 - a), s.b * opacity + d.b * (1 - a), a + d.a * (1 - a)};
        }
    }
}

Color BoardCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return Color::Clear();
    const Color& c = px[static_cast<std::size_t>(y) * w + x];
    if (c.a <= 1e-6f) return Color::Clear();
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

engine::PixelImage BoardCanvas::ToImage() const {
    engine::PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, engine::Color32::From(At(x, y)));
    return image;
}

}  // namespace scenes
