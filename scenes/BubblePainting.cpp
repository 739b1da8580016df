/*
 * Paints the coloured bubbles and the half-bubbles of duets from shared pieces. The body comes
 * first and is what makes the canvas opaque; the symbol, the gloss and the shading are then
 * blended Atop, which recolours what is there without spreading past the ball. One colour number
 * picks both the fill from BubbleColors and the shape from ColorSymbol, so the two must keep the
 * same order. Sizes are in canvas pixels, with y growing downwards.
 */
#include "scenes/BubblePainting.h"

#include <cmath>
#include <limits>

namespace scenes {

namespace {

using namespace engine::Shade;

// Traces the well-known heart curve, whose x runs from -16 to 16; dividing by 16 makes the heart
// `size` wide to each side. Its y runs from -17 to about 12, so adding 2 roughly centres it, and
// the minus sign turns it upright on a canvas where y points down.
Shape Heart(Vector2 c, float size) {
    std::vector<Vector2> points;
    constexpr int steps = 48;
    // The loop stops one step short of the full turn, because that point would repeat the first
    // one.
    for (int i = 0; i < steps; ++i) {
        const float t = 2 * engine::Mathf::PI * i / steps;
        // Half of the sines are negative, which std::pow accepts only because the exponent is a
        // whole number; a fractional one would give NaN.
        const float x = 16 * std::pow(std::sin(t), 3.f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({c.x + x * size / 16, c.y - (y + 2) * size / 16});
    }
    return shapes::Polygon(std::move(points));
}

Shape Leaf(Vector2 c, float size) {
    // Two arcs meeting in points: a leaf turned 45 degrees, with its vein cut out.
    const Shape body = shapes::Intersect(shapes::Circle(c + Vector2{-0.55f, 0.55f} * size, size * 1.25f),
                                         shapes::Circle(c + Vector2{0.55f, -0.55f} * size, size * 1.25f));
    return shapes::Subtract(body, shapes::Capsule(c + Vector2{-0.55f, 0.55f} * size, c + Vector2{0.45f, -0.45f} * size, size * 0.07f));
}

Shape Drop(Vector2 c, float size) {
    const Vector2 round = c + Vector2{0, size * 0.3f};
    const float r = size * 0.62f;
    // The triangle's base corners lie practically on the circle, since 0.82 and 0.57 squared add
    // up to almost 1. Changing one factor without the other would leave a step where the point
    // joins the round part.
    const float s = r * 0.82f;  // where the round part meets the point
    return shapes::Union(shapes::Circle(round, r),
                         shapes::Polygon({{c.x, c.y - size}, {round.x + s, round.y - r * 0.57f}, {round.x - s, round.y - r * 0.57f}}));
}

Shape Diamond(Vector2 c, float size) {
    return shapes::Grow(shapes::Polygon({{c.x, c.y - size * 0.9f}, {c.x + size * 0.75f, c.y}, {c.x, c.y + size * 0.9f}, {c.x - size * 0.75f, c.y}}), size * 0.08f);
}

Shape Flower(Vector2 c, float size) {
    Shape petals = shapes::Circle(c, size * 0.36f);
    for (int i = 0; i < 5; ++i) {
        // The first petal is at 90 degrees and the sine is negated, so it points up; the others
        // follow every 72 degrees.
        const float a = (90 + 72.f * i) * engine::Mathf::Deg2Rad;
        petals = shapes::Union(std::move(petals), shapes::Circle(c + Vector2{std::cos(a), -std::sin(a)} * (size * 0.55f), size * 0.38f));
    }
    // The petals reach in to 0.17 `size` from the centre, so the hole of 0.18 has to be cut after
    // they are all joined, or they would poke into it.
    return shapes::Subtract(std::move(petals), shapes::Circle(c, size * 0.18f));
}

// Each colour's symbol, `size` being about half its height.
Shape ColorSymbol(int color, Vector2 c, float size) {
    // The default serves colour 5. PaintSymbol has already used the number as an unchecked array
    // index, so only 0 to 5 may arrive here.
    switch (color) {
        case 0: return Heart(c, size);
        case 1: return shapes::Star(c, 5, size * 1.05f, size * 0.45f);
        case 2: return Leaf(c, size);
        case 3: return Drop(c, size);
        case 4: return Diamond(c, size);
        default: return Flower(c, size);
    }
}

// The symbol pressed into the bubble's skin: a light lower lip and a darker face, kept faint.
void PaintSymbol(BoardCanvas& canvas, int color, Vector2 c, float size) {
    const Color base = BubbleColors()[static_cast<std::size_t>(color)];
    const Shape symbol = ColorSymbol(color, c, size);
    // The light copy sits 1.4 pixels lower and is painted first, so the darker face covers it
    // except for a thin lip at the bottom.
    canvas.Fill(shapes::Offset(symbol, {0, 1.4f}), WithAlpha(Lighten(base, 0.6f), 0.55f), Blend::Atop);
    canvas.Fill(symbol, WithAlpha(Darken(base, 0.38f), 0.6f), Blend::Atop);
}

Shape RightHalf(Vector2 c) {
    // A shape made by hand from a signed distance, negative inside: a point 10 pixels right of `c`
    // gives -10 and counts as in, one 10 pixels left gives 10 and is out. The second part is the
    // area the shape occupies.
    return {[c](Vector2 p) { return c.x - p.x; }, {c.x, 0, static_cast<float>(kCellPixels), static_cast<float>(kCellPixels)}};
}

}  // namespace

const std::array<Color, kBubbleColorCount>& BubbleColors() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::array<Color, kBubbleColorCount> colors{
        Color::FromRGBA8(232, 36, 52),   // red
        Color::FromRGBA8(255, 198, 26),  // yellow
        Color::FromRGBA8(64, 196, 50),   // green
        Color::FromRGBA8(38, 204, 242),  // sky
        Color::FromRGBA8(48, 82, 232),   // blue
        Color::FromRGBA8(236, 72, 200),  // pink
    };
    return colors;
}

void PaintSphere(BoardCanvas& canvas, Vector2 c, float r, Color base) {
    // The light point is about 0.47 r from the centre, so the far rim is 1.47 r away from it. A
    // gradient reach of 1.55 r therefore covers the whole ball and gets close to its darkest stop
    // only at the lower right.
    const Vector2 light = c + Vector2{-0.3f, -0.36f} * r;
    canvas.Fill(shapes::Circle(c, r),
                Paint::Radial(light, r * 1.55f,
                              {GradientStop{0, Lighten(base, 0.5f)}, GradientStop{0.3f, Lighten(base, 0.12f)},
                               GradientStop{0.62f, base}, GradientStop{0.86f, Darken(base, 0.28f)},
                               GradientStop{1, Darken(base, 0.5f)}}));
    // Light bounced up from the board below gives the lower edge a soft crescent.
    canvas.Fill(shapes::Subtract(shapes::Circle(c, r - 2.5f), shapes::Circle(c + Vector2{-0.06f, -0.14f} * r, r - 1.5f)),
                Paint::Linear(c, c + Vector2{0.3f, 1} * r, WithAlpha(Lighten(base, 0.5f), 0), WithAlpha(Lighten(base, 0.55f), 0.7f)),
                Blend::Atop);
    // A thin dark rim from r - 2 to r + 0.2; Atop drops the part that would stick out of the ball.
    canvas.Fill(shapes::Ring(c, r - 0.9f, 1.1f), WithAlpha(Darken(base, 0.6f), 0.5f), Blend::Atop);
}

// `strength` scales the alpha of every highlight, so 0 leaves the canvas unchanged. As all of it
// is blended Atop, the ball must already be painted, or nothing shows.
void PaintGloss(BoardCanvas& canvas, Vector2 c, float r, float strength) {
    const Vector2 spot = c + Vector2{-0.36f, -0.44f} * r;
    canvas.Fill(shapes::Ellipse(spot, r * 0.4f, r * 0.2f, 38),
                Paint::Linear(spot - Vector2{0, r * 0.22f}, spot + Vector2{0, r * 0.24f},
                              WithAlpha(Color::White(), 0.92f * strength), WithAlpha(Color::White(), 0.08f * strength)),
                Blend::Atop);
    canvas.Fill(shapes::Circle(c + Vector2{-0.63f, -0.06f} * r, r * 0.075f), WithAlpha(Color::White(), 0.75f * strength), Blend::Atop);
    canvas.Fill(shapes::Circle(c + Vector2{0.5f, 0.52f} * r, r * 0.05f), WithAlpha(Color::White(), 0.45f * strength), Blend::Atop);
}

BoardCanvas PaintBubble(int color) {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    PaintSphere(canvas, c, kBubbleRadius, BubbleColors()[static_cast<std::size_t>(color)]);
    PaintSymbol(canvas, color, c + Vector2{0, 1}, kBubbleRadius * 0.4f);
    PaintGloss(canvas, c, kBubbleRadius);
    return canvas;
}

BoardCanvas PaintDuetHalf(int color) {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    PaintSphere(canvas, c, kBubbleRadius, BubbleColors()[static_cast<std::size_t>(color)]);
    // The symbol is shrunk to about 10 pixels and moved nearly 18 to the right, so it lies wholly
    // in the half that is kept.
    PaintSymbol(canvas, color, c + Vector2{kBubbleRadius * 0.46f, 1}, kBubbleRadius * 0.27f);
    PaintGloss(canvas, c, kBubbleRadius);
    // The cut comes after sphere, symbol and gloss, so all three end at the middle, and before the
    // seam, which reaches slightly left of the centre and would lose that edge.
    canvas.KeepInside(RightHalf(c));
    // A bright seam where the two colours meet, so the split reads even between close colours.
    canvas.Fill(shapes::Capsule({c.x + 1, c.y - kBubbleRadius + 3}, {c.x + 1, c.y + kBubbleRadius - 3}, 1.3f),
                WithAlpha(Color::White(), 0.85f));
    return canvas;
}

}  // namespace scenes
