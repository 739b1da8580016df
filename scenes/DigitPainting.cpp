/*
 * Draws figures from strokes instead of a font. A table gives each digit as lines and arcs in a
 * box of unit height, DigitShape scales them and joins them into one shape, and PaintCounter
 * centres that shape in a cell and paints it. Having a single shape lets the shadow and the
 * outline be made by growing it, with no seams between strokes.
 */
#include "scenes/DigitPainting.h"

#include <cmath>
#include <optional>

#include "scenes/BubblePainting.h"

namespace scenes {

namespace {

// The strokes of each figure in a box one unit tall and 0.62 wide (top-left origin): straight strokes
// and arcs (degrees counter-clockwise from +x, from `from` round to `to`).
struct Stroke {
    // Decides how the other fields are read; a straight stroke leaves the angles at 0 and unused.
    bool arc;
    Vector2 a, b;    // a segment's ends; an arc's centre in a, its radius in b.x
    float from, to;  // an arc's angles
};

Stroke Line(Vector2 a, Vector2 b) { return {false, a, b, 0, 0}; }
Stroke Curve(Vector2 center, float radius, float from, float to) { return {true, center, {radius, 0}, from, to}; }

std::vector<Stroke> Strokes(int digit) {
    switch (digit) {
        case 0: return {Curve({0.31f, 0.5f}, 0.26f, 0, 360)};
        case 1: return {Line({0.38f, 0.05f}, {0.38f, 0.95f}), Line({0.38f, 0.05f}, {0.14f, 0.25f})};
        // Ends must meet where strokes join. The arc starts at -40 degrees, which is 0.31 + 0.23 *
        // 0.766 = 0.486 across and 0.29 + 0.23 * 0.643 = 0.438 down, exactly where the diagonal
        // begins. Moving the arc means working this point out again.
        case 2: return {Curve({0.31f, 0.29f}, 0.23f, -40, 160), Line({0.486f, 0.438f}, {0.08f, 0.95f}), Line({0.08f, 0.95f}, {0.56f, 0.95f})};
        case 3: return {Curve({0.3f, 0.27f}, 0.21f, -90, 150), Curve({0.3f, 0.71f}, 0.24f, -150, 90)};
        case 4: return {Line({0.44f, 0.95f}, {0.44f, 0.05f}), Line({0.44f, 0.05f}, {0.04f, 0.68f}), Line({0.04f, 0.68f}, {0.6f, 0.68f})};
        case 5: return {Line({0.54f, 0.05f}, {0.15f, 0.05f}), Line({0.15f, 0.05f}, {0.136f, 0.463f}), Curve({0.31f, 0.67f}, 0.27f, -140, 130)};
        case 6: return {Curve({0.31f, 0.68f}, 0.25f, 0, 360), Line({0.48f, 0.05f}, {0.09f, 0.62f})};
        case 7: return {Line({0.05f, 0.05f}, {0.58f, 0.05f}), Line({0.58f, 0.05f}, {0.22f, 0.95f})};
        case 8: return {Curve({0.31f, 0.27f}, 0.2f, 0, 360), Curve({0.31f, 0.71f}, 0.24f, 0, 360)};
        case 9: return {Curve({0.31f, 0.32f}, 0.25f, 0, 360), Line({0.53f, 0.38f}, {0.14f, 0.95f})};
        default: return {};
    }
}

}  // namespace

Shape DigitShape(int digit, Vector2 origin, float height) {
    // Strokes run as close as 0.05 to the box's top and bottom, so with this half width the ink
    // reaches 0.04 of the height beyond them.
    const float halfWidth = height * 0.09f;
    std::optional<Shape> figure;
    for (const Stroke& s : Strokes(digit)) {
        // A full turn is drawn as a ring, as it has no ends to close off.
        Shape part = s.arc ? (s.to - s.from >= 360 ? shapes::Ring(origin + s.a * height, s.b.x * height, halfWidth)
                                                   : shapes::Arc(origin + s.a * height, s.b.x * height, halfWidth, s.from, s.to))
                           : shapes::Capsule(origin + s.a * height, origin + s.b * height, halfWidth);
        figure = figure ? shapes::Union(std::move(*figure), std::move(part)) : std::move(part);
    }
    // A digit without strokes still needs a shape to return; a circle of radius -1 contains no
    // point.
    return figure ? std::move(*figure) : shapes::Circle(origin, -1);
}

BoardCanvas PaintCounter(int number) {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    // Zero is refused here although the stroke table has a figure for it.
    if (number < 1 || number > 9) return canvas;
    const float height = kCellPixels * 0.6f;
    const Vector2 c = canvas.center();
    // At a height of 48 the box is 29.76 wide, so its corner goes 14.88 left of and 24 above the
    // centre.
    const Shape figure = DigitShape(number, c - Vector2{0.31f * height, 0.5f * height}, height);
    // Shadow, outline and figure are stacked from back to front; the outline shows 3.2 pixels all
    // round.
    canvas.Fill(shapes::Offset(shapes::Grow(figure, 3.2f), {0.8f, 2}), Color(0, 0, 0, 0.4f));
    canvas.Fill(shapes::Grow(figure, 3.2f), Color::FromRGBA8(30, 24, 44));
    canvas.Fill(figure, Paint::Linear(c - Vector2{0, height * 0.5f}, c + Vector2{0, height * 0.5f}, Color::White(), Color::FromRGBA8(214, 222, 240)));
    return canvas;
}

}  // namespace scenes
