#pragma once
// The shapes of every collider, with a uniform grid over the still ones, so that a ray or an overlap over a
// full board looks at a handful of cells instead of every collider. Entries keep creation order (an entry's
// index is its rank), which the queries use to break distance ties.
//
// Colliders moved by a body (shots, falling copies) are few: their shapes are taken afresh for every query,
// and those switched off (most of a pool of copies, most of the time) are left out of it, as no query
// or contact ever takes a collider that is off.
// The still ones (cells, walls, roof) keep the shape of the last build; Changed() tells whether any of them,
// or any object above them, has been moved, turned, scaled or re-parented since, by comparing the local
// values it noted, which costs far less than placing every cell in the world again.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tracked.h"
#include "engine/physics/WorldShape2D.h"

namespace engine {

class Collider2D;
class Transform;

class BroadPhase2D final {
public:
    struct Entry {
        Tracked<Collider2D> collider;
        // Valid while no collider has gone since Build: for the change check, and for the queries once
        // Physics2D::Shapes() has built afresh after any went.
        Collider2D* raw;
        WorldShape2D shape;
        Vector2 min, max;
        bool moving = false;  // carried by a body
    };

    void Build(const std::vector<Collider2D*>& colliders);  // in creation order
    // A still collider or one of its parents changed since Build; only while no collider has been freed.
    bool Changed() const;
    void RefreshMoving();     // which moving entries are on, and their shapes where their bodies are now
    const std::vector<Entry>& entries() const { return list; }
    const std::vector<std::uint32_t>& movingEntries() const { return moving; }

    // Indexes of the entries whose bounds meet the box, each once, in ascending order.
    void Gather(Vector2 min, Vector2 max, std::vector<std::uint32_t>& out) const;
    // Walks the grid cells along the ray from the origin (unit direction) up to maxDistance, nearest first;
    // visit(index, cellEnterDistance) gets each entry once and returns false to stop the walk. Entries too
    // big for the grid come first, with the enter distance 0.
    template <class Visit> void WalkRay(Vector2 origin, Vector2 dir, float maxDistance, Visit&& visit) const;

private:
    bool Mark(std::uint32_t index) const;  // true the first time an index is seen in this query
    void BeginQuery() const;
    int CellX(float x) const;
    int CellY(float y) const;

    struct Pose {
        const Transform* transform;
        const Transform* parent;
        Vector3 position, scale;
        float rotation;
        Vector2 offset, extent;  // the collider's own (unused for the parents)
        static Pose Of(const Transform* t, const Collider2D* c);
        bool operator==(const Pose&) const = default;
    };

    std::vector<Entry> list;
    std::vector<Pose> poses;      // per still entry (in list order), then the parents above them
    std::vector<std::uint32_t> moving;
    std::vector<std::uint32_t> liveMoving;  // the moving entries that were on at the last refresh
    std::vector<std::uint32_t> oversize;  // entries spanning too many cells: always looked at
    std::vector<std::uint32_t> cellStart;  // per cell, into cellItems (one extra at the end)
    std::vector<std::uint32_t> cellItems;
    Vector2 origin;
    float cellSize = 1;
    int columns = 0, rows = 0;
    mutable std::vector<std::uint32_t> stamps;
    mutable std::uint32_t stamp = 0;
};

template <class Visit>
void BroadPhase2D::WalkRay(Vector2 from, Vector2 dir, float maxDistance, Visit&& visit) const {
    BeginQuery();
    for (std::uint32_t index : liveMoving)
        if (!visit(index, 0.f)) return;
    for (std::uint32_t index : oversize)
        if (!visit(index, 0.f)) return;
    if (columns == 0 || rows == 0) return;
    // Clip the ray to the grid's box.
    const Vector2 gridMax = origin + Vector2{columns * cellSize, rows * cellSize};
    float tEnter = 0, tExit = maxDistance;
    const float o[2] = {from.x, from.y}, d[2] = {dir.x, dir.y};
    const float lo[2] = {origin.x, origin.y}, hi[2] = {gridMax.x, gridMax.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
    }
    if (tEnter > tExit) return;
    const Vector2 start = from + dir * tEnter;
    int cx = std::min(std::max(CellX(start.x), 0), columns - 1);
    int cy = std::min(std::max(CellY(start.y), 0), rows - 1);
    const int stepX = dir.x > 0 ? 1 : (dir.x < 0 ? -1 : 0);
    const int stepY = dir.y > 0 ? 1 : (dir.y < 0 ? -1 : 0);
    const float inf = 3.4e38f;
    auto nextBoundary = [&](int cell, int step, float o0, float d0, float lo0) {
        if (step == 0) return inf;
        const float edge = lo0 + (cell + (step > 0 ? 1 : 0)) * cellSize;
        return (edge - o0) / d0;
    };
    float tNextX = nextBoundary(cx, stepX, from.x, dir.x, origin.x);
    float tNextY = nextBoundary(cy, stepY, from.y, dir.y, origin.y);
    const float tDeltaX = stepX ? cellSize / std::fabs(dir.x) : inf;
    const float tDeltaY = stepY ? cellSize / std::fabs(dir.y) : inf;
    float tCell = tEnter;
    for (;;) {
        const std::size_t cell = static_cast<std::size_t>(cy) * static_cast<std::size_t>(columns) +
                                 static_cast<std::size_t>(cx);
        for (std::uint32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i)
            if (Mark(cellItems[i]) && !visit(cellItems[i], tCell)) return;
        if (tNextX < tNextY) {
            tCell = tNextX;
            cx += stepX;
            tNextX += tDeltaX;
        } else {
            tCell = tNextY;
            cy += stepY;
            tNextY += tDeltaY;
        }
        if (tCell > tExit || cx < 0 || cy < 0 || cx >= columns || cy >= rows) return;
    }
}

}  // namespace engine
