// The shapes of BoardCanvas, each as a signed distance in pixels (exact where it is cheap, a close
// approximation for ellipses, which is all an anti-aliased edge needs).
#include <algorithm>
#include <cmath>
#include <limits>

#include "scenes/BoardCanvas.h"

namespace scenes::shapes {

namespace {

using engine::Mathf::Deg2Rad;
using engine::Rect;

Rect Around(Vector2 center, float rx, float ry) { return {center.x - rx, center.y - ry, rx * 2, ry * 2}; }

Rect Join(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Boxes that don't meet give a width or height of 0 rather than a negative one.
Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The point in the frame of a shape turned counter-clockwise (on screen) by `degrees` about `center`.
Vector2 Local(Vector2 p, Vector2 center, float degrees) {
    // Undoes the shape's turn instead of turning the shape. With y growing downwards, the
    // direction at 90 degrees is (0, -1), and for a turn of 90 it comes out as (1, 0), the shape's
    // own x axis.
    const Vector2 v = p - center;
    if (degrees == 0) return v;
    const float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // Clamping the projection to 0..1 makes points past an end measure to that end, which gives
    // Capsule its round caps. When a and b coincide, t is 0 and the distance is to that single
    // point, without a division by zero.
    const float t = len2 > 0 ? engine::Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.f;
    return Vector2::Distance(p, a + ab * t);
}

}  // namespace

Vector2 Polar(Vector2 center, float radius, float degrees) {
    // The sine is subtracted because y grows downwards: 90 degrees lies above the centre.
    return {center.x + radius * std::cos(degrees * Deg2Rad), center.y - radius * std::sin(degrees * Deg2Rad)};
}

Shape Circle(Vector2 center, float radius) {
    return {[=](Vector2 p) { return Vector2::Distance(p, center) - radius; }, Around(center, radius, radius)};
}

Shape Ellipse(Vector2 center, float radiusX, float radiusY, float angleDegrees) {
    // The lower limit keeps the divisions by the radii finite for a flat or empty ellipse.
    const float rx = std::max(radiusX, 0.01f), ry = std::max(radiusY, 0.01f);
    const float reach = std::max(rx, ry);
    return {[=](Vector2 p) {
                const Vector2 q = Local(p, center, angleDegrees);
                const float k0 = Vector2{q.x / rx, q.y / ry}.Magnitude();
                const float k1 = Vector2{q.x / (rx * rx), q.y / (ry * ry)}.Magnitude();
                // Divides the scaled distance by the steepness of its slope to get back to pixels.
                // With radii 10 and 5, the point (20, 0) has k0 = 2 and k1 = 0.2, giving 2 * 1 /
                // 0.2 = 10. At the centre k1 is 0, so the smaller radius stands in as the depth.
                return k1 > 1e-6f ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
            },
            Around(center, reach, reach)};
}

Shape RoundRect(Vector2 center, Vector2 halfSize, float cornerRadius, float angleDegrees) {
    // A corner can't be rounder than the half sides allow; a larger radius is cut down, which
    // turns the short sides into half circles.
    const float r = std::min({cornerRadius, halfSize.x, halfSize.y});
    // A turned rectangle gets a square box of its half diagonal, which holds it at any angle; 0
    // selects the exact box below.
    const float reach = angleDegrees == 0 ? 0 : halfSize.Magnitude();
    return {[=](Vector2 p) {
                const Vector2 l = Local(p, center, angleDegrees);
                const Vector2 q{std::fabs(l.x) - halfSize.x + r, std::fabs(l.y) - halfSize.y + r};
                const Vector2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
                // The first term measures outside the inner rectangle, the second inside it, and r
                // moves the edge back out. For half sizes 10 and 6 with r = 2, the point (13, 0)
                // gives q = (5, -4) and 5 + 0 - 2 = 3, while the centre gives 0 - 4 - 2 = -6.
                return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.f) - r;
            },
            reach > 0 ? Around(center, reach, reach) : Around(center, halfSize.x, halfSize.y)};
}

Shape Capsule(Vector2 a, Vector2 b, float halfWidth) {
    const Rect box = Join(Around(a, halfWidth, halfWidth), Around(b, halfWidth, halfWidth));
    return {[=](Vector2 p) { return SegmentDistance(p, a, b) - halfWidth; }, box};
}

Shape Ring(Vector2 center, float radius, float halfWidth) {
    const float reach = radius + halfWidth;
    return {[=](Vector2 p) { return std::fabs(Vector2::Distance(p, center) - radius) - halfWidth; },
            Around(center, reach, reach)};
}

Shape Arc(Vector2 center, float radius, float halfWidth, float fromDegrees, float toDegrees) {
    // fmod keeps the sign of its input, so adding 360 and folding again brings the span into 0 to
    // 360: from 350 to 10 gives -340, then 20. A full turn folds to 0 and leaves just a dot at the
    // start, so a whole circle needs Ring.
    const float span = std::fmod(std::fmod(toDegrees - fromDegrees, 360.f) + 360.f, 360.f);
    const Vector2 a = Polar(center, radius, fromDegrees), b = Polar(center, radius, fromDegrees + span);
    const float reach = radius + halfWidth;
    return {[=](Vector2 p) {
                const Vector2 v = p - center;
                float angle = std::atan2(-v.y, v.x) * engine::Mathf::Rad2Deg - fromDegrees;
                // The angle past the start is folded like the span so that the two compare across
                // 0 degrees: with a start of 350, a point at 5 gives 15.
                angle = std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f);
                if (angle <= span) return std::fabs(v.Magnitude() - radius) - halfWidth;
                return std::min(Vector2::Distance(p, a), Vector2::Distance(p, b)) - halfWidth;
            },
            Around(center, reach, reach)};
}

Shape Polygon(std::vector<Vector2> points) {
    Rect box{};
    if (!points.empty()) {
        float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
        for (Vector2 q : points) {
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        }
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    return {[pts = std::move(points)](Vector2 p) {
                // Fewer than three points enclose nothing; the huge distance gives zero coverage
                // wherever it is sampled.
                if (pts.size() < 3) return std::numeric_limits<float>::max();
                float best = std::numeric_limits<float>::max();
                bool inside = false;
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Vector2 a = pts[j], b = pts[i];
                    best = std::min(best, SegmentDistance(p, a, b));
                    // Counts the edges crossed by a ray going right from p. Comparing both ends
                    // with the same strict test counts a corner shared by two edges once, and
                    // skips level edges, so a.y - b.y is never 0 in the division.
                    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
                }
                return inside ? -best : best;
            },
            box};
}

Shape Star(Vector2 center, int points, float outerRadius, float innerRadius, float angleDegrees) {
    std::vector<Vector2> corners;
    // Outer and inner corners alternate, so five tips give ten corners 36 degrees apart. With 0
    // points the loop never runs, which also avoids the division by points.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(Polar(center, i % 2 == 0 ? outerRadius : innerRadius, 90 + angleDegrees + 180.f * i / points));
    return Polygon(std::move(corners));
}

Shape Union(Shape a, Shape b) {
    const Rect box = Join(a.bounds, b.bounds);
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vector2 p) { return std::min(da(p), db(p)); }, box};
}

Shape Intersect(Shape a, Shape b) {
    const Rect box = Overlap(a.bounds, b.bounds);
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vector2 p) { return std::max(da(p), db(p)); }, box};
}

Shape Subtract(Shape a, Shape b) {
    const Rect box = a.bounds;
    // Negating b's distance turns it inside out, so the maximum keeps what is in a and outside b.
    // Cutting can't enlarge a, hence its box is enough.
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vector2 p) { return std::max(da(p), -db(p)); }, box};
}

Shape Grow(Shape a, float amount) {
    // Growing must widen the box too, or Cover would clip the new edge. Shrinking keeps the old
    // box, which is larger than needed but still holds the shape.
    const float g = std::max(amount, 0.f);
    const Rect box{a.bounds.x - g, a.bounds.y - g, a.bounds.width + 2 * g, a.bounds.height + 2 * g};
    return {[d = std::move(a.distance), amount](Vector2 p) { return d(p) - amount; }, box};
}

Shape Offset(Shape a, Vector2 by) {
    const Rect box{a.bounds.x + by.x, a.bounds.y + by.y, a.bounds.width, a.bounds.height};
    // Moving the shape by `by` means sampling the original at the point moved back by the same
    // amount.
    return {[d = std::move(a.distance), by](Vector2 p) { return d(p - by); }, box};
}

}  // namespace scenes::shapes
