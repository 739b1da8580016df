/*
 * Places circles and turned boxes in the world and answers whether they overlap and where a moving
 * circle first meets one. Points and casts are tested against a box in the box's own frame, where
 * its sides lie along the axes. A moving circle is treated as a ray against the shape grown by the
 * circle's radius, so CastCircle uses the same ray helpers for both. It first deals with a start
 * that already touches, which those helpers count on.
 */
#include "engine/physics/WorldShape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Undoes the box's turn: for a box turned 90 degrees, a point 1 above the centre comes out as (1,
// 0), on its own x axis.
Vector2 ToLocal(const WorldShape2D& box, Vector2 world) {
    const Vector2 d = world - box.centre;
    return {d.x * box.cosA + d.y * box.sinA, -d.x * box.sinA + d.y * box.cosA};
}

Vector2 ToWorldDirection(const WorldShape2D& box, Vector2 local) {
    return {local.x * box.cosA - local.y * box.sinA, local.x * box.sinA + local.y * box.cosA};
}

// Square distance from a local point to the box centred at the origin with the given half size.
float SqrDistanceToBox(Vector2 local, Vector2 half) {
    const float dx = std::max(std::fabs(local.x) - half.x, 0.f);
    const float dy = std::max(std::fabs(local.y) - half.y, 0.f);
    return dx * dx + dy * dy;
}

// Ray against a circle, from outside; the nearer crossing in [0, maxDistance].
std::optional<CastHit2D> RayCircle(Vector2 centre, float radius, Vector2 origin, Vector2 dir, float maxDistance) {
    const Vector2 m = origin - centre;
    // dir has length 1, so the nearer crossing is at -b - sqrt(disc). From (-3, 0) along +x at a
    // circle of radius 1 around the origin, b is -3, c is 8, disc is 1 and the hit lies at 2.
    const float b = Vector2::Dot(m, dir);
    const float c = m.SqrMagnitude() - radius * radius;
    if (c > 0 && b > 0) return std::nullopt;  // outside and going away
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = std::max(-b - std::sqrt(disc), 0.f);
    if (t > maxDistance) return std::nullopt;
    const Vector2 n = (origin + dir * t - centre);
    return CastHit2D{t, radius > 0 ? n / radius : -dir};
}

// Ray against a box centred at the origin (local frame), from outside; slab test.
std::optional<CastHit2D> RayBox(Vector2 half, Vector2 origin, Vector2 dir, float maxDistance) {
    float tMin = 0, tMax = maxDistance;
    Vector2 normal;
    const float o[2] = {origin.x, origin.y}, d[2] = {dir.x, dir.y}, h[2] = {half.x, half.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this pair of sides: there is no crossing to divide for, and the ray either
        // stays between them all the way or misses.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-h[axis] - o[axis]) / d[axis];
        float t2 = (h[axis] - o[axis]) / d[axis];
        float side = -1;  // the face met first: the one facing the ray
        if (t1 > t2) {
            std::swap(t1, t2);
            side = 1;
        }
        // The slab entered last gives the face that is hit. The normal would stay zero for a start
        // inside the box, which CastCircle has ruled out.
        if (t1 > tMin) {
            tMin = t1;
            normal = axis == 0 ? Vector2{side, 0} : Vector2{0, side};
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return CastHit2D{tMin, normal};
}

void KeepNearer(std::optional<CastHit2D>& best, const std::optional<CastHit2D>& hit) {
    if (hit && (!best || hit->distance < best->distance)) best = hit;
}

}  // namespace

WorldShape2D WorldShape2D::Circle(Vector2 centre, float radius) {
    WorldShape2D s;
    s.kind = Kind::Circle;
    s.centre = centre;
    s.radius = radius;
    return s;
}

WorldShape2D WorldShape2D::Box(Vector2 centre, Vector2 size, float angleDegrees) {
    WorldShape2D s;
    s.kind = Kind::Box;
    s.centre = centre;
    s.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    if (angleDegrees != 0) {
        const float r = angleDegrees * Mathf::Deg2Rad;
        s.cosA = std::cos(r);
        s.sinA = std::sin(r);
    }
    return s;
}

Vector2 WorldShape2D::BoundsMin() const { return centre - (BoundsMax() - centre); }

Vector2 WorldShape2D::BoundsMax() const {
    if (kind == Kind::Circle) return centre + Vector2{radius, radius};
    // Each world extent adds up the shares of both half sizes: half (2, 1) turned 90 degrees gives
    // (1, 2).
    const float ex = std::fabs(cosA) * half.x + std::fabs(sinA) * half.y;
    const float ey = std::fabs(sinA) * half.x + std::fabs(cosA) * half.y;
    return centre + Vector2{ex, ey};
}

bool WorldShape2D::ContainsPoint(Vector2 point) const { return OverlapsCircle(point, 0); }

bool WorldShape2D::OverlapsCircle(Vector2 point, float r) const {
    if (kind == Kind::Circle) {
        const float reach = radius + r;
        return (point - centre).SqrMagnitude() <= reach * reach;
    }
    return SqrDistanceToBox(ToLocal(*this, point), half) <= r * r;
}

bool WorldShape2D::OverlapsBox(const WorldShape2D& box) const {
    if (kind == Kind::Circle) return box.OverlapsCircle(centre, radius);
    // Separating axes: the two axes of each box.
    const Vector2 axes[4] = {{cosA, sinA}, {-sinA, cosA}, {box.cosA, box.sinA}, {-box.sinA, box.cosA}};
    const Vector2 d = box.centre - centre;
    for (const Vector2& axis : axes) {
        const float ra = half.x * std::fabs(Vector2::Dot(axis, {cosA, sinA})) +
                         half.y * std::fabs(Vector2::Dot(axis, {-sinA, cosA}));
        const float rb = box.half.x * std::fabs(Vector2::Dot(axis, {box.cosA, box.sinA})) +
                         box.half.y * std::fabs(Vector2::Dot(axis, {-box.sinA, box.cosA}));
        // A gap along one axis is enough to keep the boxes apart. Boxes that just touch have no
        // gap and count as overlapping.
        if (std::fabs(Vector2::Dot(d, axis)) > ra + rb) return false;
    }
    return true;
}

bool WorldShape2D::Overlaps(const WorldShape2D& other) const {
    return other.kind == Kind::Circle ? OverlapsCircle(other.centre, other.radius) : OverlapsBox(other);
}

std::optional<CastHit2D> CastCircle(const WorldShape2D& shape, Vector2 origin, Vector2 direction,
                                    float maxDistance, float r, bool startInside) {
    if (shape.OverlapsCircle(origin, r)) {
        if (!startInside) return std::nullopt;
        return CastHit2D{0, -direction};
    }
    if (shape.kind == WorldShape2D::Kind::Circle) return RayCircle(shape.centre, shape.radius + r, origin, direction, maxDistance);
    // The box grown by r: two stretched boxes and four corner circles, in the box's own frame.
    const Vector2 o = ToLocal(shape, origin);
    // A direction is turned but not shifted, and keeps its length, so distances found in the box's
    // frame hold in the world too.
    const Vector2 d{direction.x * shape.cosA + direction.y * shape.sinA,
                    -direction.x * shape.sinA + direction.y * shape.cosA};
    std::optional<CastHit2D> best = RayBox({shape.half.x + r, shape.half.y}, o, d, maxDistance);
    KeepNearer(best, RayBox({shape.half.x, shape.half.y + r}, o, d, maxDistance));
    // The corner circles round off what the two stretched boxes leave out: with half (1, 1) and r
    // 0.5, a circle centred at (1.5, 1.5) is 0.71 from the corner and must not count as touching.
    // A plain ray needs none.
    if (r > 0)
        for (const Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}})
            KeepNearer(best, RayCircle(Vector2::Scale(corner, shape.half), r, o, d, maxDistance));
    if (best) best->normal = ToWorldDirection(shape, best->normal);
    return best;
}

}  // namespace engine
