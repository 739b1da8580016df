#pragma once
// The small painting surface the board's pictures are drawn on: shapes given by their signed distance
// (pixels, negative inside), which gives every edge a one-pixel anti-aliased ramp for free, filled with an
// engine Paint (solid or gradient) and composited in premultiplied floats so that many translucent layers
// (gloss, ice, glue) stay clean. The result is an engine PixelImage, ready for a texture.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/PixelImage.h"

namespace scenes {

// The painting vocabulary every picture of the board uses.
using engine::Color;
using engine::GradientStop;
using engine::Paint;
using engine::Vector2;

// A shape: its signed distance at a point, and the box outside which it is surely absent.
struct Shape {
    std::function<float(Vector2)> distance;
    engine::Rect bounds;
};

namespace shapes {
// The point of a circle at `degrees`, counter-clockwise on screen from +x (the angle convention of Arc).
Vector2 Polar(Vector2 center, float radius, float degrees);
Shape Circle(Vector2 center, float radius);
Shape Ellipse(Vector2 center, float radiusX, float radiusY, float angleDegrees = 0);
// A rectangle with rounded corners, turned about its centre.
Shape RoundRect(Vector2 center, Vector2 halfSize, float cornerRadius, float angleDegrees = 0);
// A stroke from a to b with round ends.
Shape Capsule(Vector2 a, Vector2 b, float halfWidth);
// A circle's outline of the given half width.
Shape Ring(Vector2 center, float radius, float halfWidth);
// Part of a ring from angle `from` to `to` (degrees, counter-clockwise on screen from the +x axis), with
// round ends.
Shape Arc(Vector2 center, float radius, float halfWidth, float fromDegrees, float toDegrees);
// A closed polygon (even-odd inside test).
Shape Polygon(std::vector<Vector2> points);
// A regular star of `points` tips (points = 0 gives nothing); the first tip points up.
Shape Star(Vector2 center, int points, float outerRadius, float innerRadius, float angleDegrees = 0);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The shape grown (positive) or shrunk (negative) by `amount` pixels: outlines and shadows.
Shape Grow(Shape a, float amount);
Shape Offset(Shape a, Vector2 by);
}  // namespace shapes

enum class Blend {
    Over,   // the usual layering
    Atop,   // only where something is painted already, keeping its coverage (shading inside a body)
    Erase,  // takes away what lies under the shape
};

class BoardCanvas final {
public:
    BoardCanvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    Vector2 center() const { return {w * 0.5f, h * 0.5f}; }

    void Fill(const Shape& shape, const engine::Paint& paint, Blend blend = Blend::Over);
    void Fill(const Shape& shape, Color color, Blend blend = Blend::Over);
    // Keeps only what lies inside the shape (the rest of the canvas becomes transparent).
    void KeepInside(const Shape& shape);
    // Paints another canvas over this one, its top-left at `at`, faded by `opacity`.
    void Draw(const BoardCanvas& other, Vector2 at = {}, float opacity = 1);

    // Straight-alpha colour of one pixel (transparent outside).
    Color At(int x, int y) const;
    engine::PixelImage ToImage() const;

private:
    template <class Apply>
    void Cover(const engine::Rect& bounds, const std::function<float(Vector2)>& distance, Apply apply);

    int w, h;
    std::vector<Color> px;  // premultiplied
};

}  // namespace scenes
