// The ray casts and overlaps the aiming, the landing search and the boosters ask of the board.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

// A little slack on the grid walk's early stop, so that a hit on a cell border is never missed.
constexpr float kWalkSlack = 1e-4f;

}  // namespace

// Reads the flags and the layer from the live collider, not from the entry, so changing them takes
// effect without a rebuild. A collider that is gone or about to be destroyed is refused here,
// which lets callers use the entry's pointer afterwards.
bool Physics2D::Queryable(const BroadPhase2D::Entry& entry, int layerMask) const {
    const Collider2D* c = entry.collider.Get();
    if (!c || c->IsDestroyRequested() || !c->isActiveAndEnabled()) return false;
    if (c->isTrigger && !queriesHitTriggers) return false;
    const int layer = c->layer();
    // The range test comes first because shifting by a negative or too large layer is undefined.
    return layer >= 0 && layer < kLayerCount && (layerMask & (1 << layer)) != 0;
}

// Walks the grid along the ray, tests each candidate's exact shape and then its filters, and sorts
// what is left. With closestOnly, found never holds more than the best hit so far; otherwise it
// collects every hit.
std::vector<RaycastHit2D> Physics2D::Cast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                          bool closestOnly) {
    std::vector<RaycastHit2D> hits;
    const Vector2 dir = direction.Normalized();
    if (dir == Vector2::Zero() || std::isnan(distance)) return hits;
    // A negative distance becomes a ray of length zero; infinity passes through.
    const float length = std::max(distance, 0.f);
    const BroadPhase2D& grid = Shapes();
    const auto& entries = grid.entries();
    // Hits carry the entry index (creation rank) until sorted.
    std::vector<std::pair<RaycastHit2D, std::uint32_t>> found;
    grid.WalkRay(origin, dir, length, [&](std::uint32_t index, float cellEnter) {
        // Cells come nearest first, so once a cell begins beyond the best hit, nothing still
        // unvisited can beat it: with a best of 3, a cell entered at 3.5 ends the walk. Moving and
        // oversize entries arrive with 0 and are not cut off.
        if (closestOnly && !found.empty() && cellEnter > found.front().first.distance + kWalkSlack) return false;
        const BroadPhase2D::Entry& entry = entries[index];
        const auto cast = CastCircle(entry.shape, origin, dir, length, 0, queriesStartInColliders);
        if (!cast || !Queryable(entry, layerMask)) return true;
        RaycastHit2D hit;
        hit.collider = entry.collider.Get();
        hit.distance = cast->distance;
        hit.point = origin + dir * cast->distance;
        hit.normal = cast->normal;
        // A hit at 2.5 on a ray of length 10 gives 0.25. The test avoids dividing by zero for an
        // empty ray.
        hit.fraction = std::isfinite(length) && length > 0 ? cast->distance / length : 0.f;
        if (!closestOnly) {
            found.emplace_back(hit, index);
        } else if (found.empty()) {
            // Entries arrive in cell order, not creation order, so an equal distance has to be
            // settled by the smaller index.
            found.emplace_back(hit, index);
        } else if (auto& best = found.front();
                   hit.distance < best.first.distance || (hit.distance == best.first.distance && index < best.second)) {
            best = {hit, index};
        }
        return true;
    });
    // The index as second key leaves no equal elements, so the result does not depend on how
    // std::sort treats ties.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance : a.second < b.second;
    });
    hits.reserve(found.size());
    for (const auto& [hit, index] : found) hits.push_back(hit);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = Current().Cast(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return Current().Cast(origin, direction, distance, layerMask, false);
}

// Gather only narrows the field by cells and bounds; the exact overlap test and the filters decide
// here.
std::vector<Collider2D*> Physics2D::OverlapShape(const WorldShape2D& area, int layerMask) {
    const BroadPhase2D& grid = Shapes();
    const auto& entries = grid.entries();
    // The scratch member keeps its capacity between queries, and Gather empties it first.
    grid.Gather(area.BoundsMin(), area.BoundsMax(), scratch);
    std::vector<std::pair<float, std::uint32_t>> found;  // square distance of centres, creation rank
    for (std::uint32_t index : scratch) {
        const BroadPhase2D::Entry& entry = entries[index];
        if (!area.Overlaps(entry.shape) || !Queryable(entry, layerMask)) continue;
        // Squared distances sort the same as real ones and save the root: an offset of (3, 4) is
        // stored as 25.
        found.emplace_back((entry.shape.centre - area.centre).SqrMagnitude(), index);
    }
    // Pairs compare by distance first and index second, which gives creation order on ties.
    std::sort(found.begin(), found.end());
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const auto& [distance, index] : found) out.push_back(entries[index].collider.Get());
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    // A negative radius is treated as 0.
    return Current().OverlapShape(WorldShape2D::Circle(point, std::max(radius, 0.f)), layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    // Finds and sorts every overlap before taking the first, so it costs as much as the full
    // query.
    const auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angleDegrees, int layerMask) {
    return Current().OverlapShape(WorldShape2D::Box(point, size, angleDegrees), layerMask);
}

// Goes through all colliders without the broad phase and computes each shape afresh, so still
// colliders moved by hand are seen where they stand even without SyncTransforms. The cost grows
// with the number of colliders.
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Colliders()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->isTrigger && !queriesHitTriggers) continue;
        const int layer = c->layer();
        if (layer < 0 || layer >= kLayerCount || (layerMask & (1 << layer)) == 0) continue;
        // Tested last, since it has to build the world shape, and the filters above spare that
        // work.
        if (c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

}  // namespace engine
