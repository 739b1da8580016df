/*
 * Narrows a box query to a short list of colliders that may overlap it. Build puts colliders
 * without a rigidbody into a uniform grid, or into an oversize list when they are too large, and
 * keeps those with a rigidbody in a moving list that RefreshMoving updates without a rebuild.
 * Changed compares the still colliders and their parents with the poses saved by Build, which
 * tells the caller when the grid is out of date. Gather returns indices into the entry list, valid
 * until the next Build; a candidate is not yet a hit.
 */
#include "engine/physics/BroadPhase2D.h"

#include <algorithm>
#include <cmath>

#include <unordered_set>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
constexpr int kMaxCellsPerSide = 256;
constexpr float kOversizeCells = 16;  // an entry wider than this many cells is kept out of the grid
}

// Parents are recorded with a null collider, leaving offset and extent at zero, so only their
// transform is compared.
BroadPhase2D::Pose BroadPhase2D::Pose::Of(const Transform* t, const Collider2D* c) {
    Pose p{t, t->parent(), t->localPosition, t->localScale, t->localRotation, {}, {}};
    if (c) {
        p.offset = c->offset;
        p.extent = c->localExtent();
    }
    return p;
}

void BroadPhase2D::Build(const std::vector<Collider2D*>& colliders) {
    list.clear();
    oversize.clear();
    moving.clear();
    liveMoving.clear();
    poses.clear();
    list.reserve(colliders.size());
    float extentSum = 0;
    std::size_t still = 0;
    for (Collider2D* c : colliders) {
        Entry e{Tracked<Collider2D>(c), c, c->worldShape(), {}, {}, c->attachedRigidbody() != nullptr};
        e.min = e.shape.BoundsMin();
        e.max = e.shape.BoundsMax();
        if (!e.moving) {
            extentSum += std::max(e.max.x - e.min.x, e.max.y - e.min.y);
            ++still;
            // Poses are saved in the order of the still entries in the list; Changed steps through
            // both together and relies on this.
            poses.push_back(Pose::Of(c->transform(), c));
        }
        list.push_back(e);
    }
    // The parents of the still colliders, nearest first along each chain, each once.
    std::unordered_set<const Transform*> seen;
    // Only the first `still` poses are colliders; the parents are appended behind them. A chain
    // stops at a parent already seen, because everything above it was added then.
    for (std::size_t i = 0; i < still; ++i)
        for (const Transform* up = poses[i].parent; up && seen.insert(up).second; up = up->parent())
            poses.push_back(Pose::Of(up, nullptr));
    stamps.assign(list.size(), 0);
    stamp = 0;
    columns = rows = 0;
    if (list.empty()) return;
    // Cells about twice the size of a typical shape: a bubble meets a few cells, a cell holds a few bubbles.
    // The long walls would crowd every cell they cross, so they are looked at on their own.
    cellSize = std::max(2 * extentSum / static_cast<float>(std::max<std::size_t>(still, 1)), 0.01f);
    // Bounds start inverted near the float limits, so the first gridded entry replaces them.
    Vector2 lo{3.4e38f, 3.4e38f}, hi{-3.4e38f, -3.4e38f};
    std::vector<std::uint32_t> gridded;
    for (std::uint32_t i = 0; i < list.size(); ++i) {
        const Entry& e = list[i];
        if (e.moving) {
            moving.push_back(i);
            continue;
        }
        const bool finite = std::isfinite(e.min.x) && std::isfinite(e.min.y) && std::isfinite(e.max.x) &&
                            std::isfinite(e.max.y);
        // Bounds that are not finite cannot be turned into cell numbers, so they join the oversize
        // list. With cells of size 1, a shape 17 wide goes there too, while one 16 wide is
        // gridded.
        if (!finite || std::max(e.max.x - e.min.x, e.max.y - e.min.y) > kOversizeCells * cellSize) {
            oversize.push_back(i);
            continue;
        }
        gridded.push_back(i);
        lo = {std::min(lo.x, e.min.x), std::min(lo.y, e.min.y)};
        hi = {std::max(hi.x, e.max.x), std::max(hi.y, e.max.y)};
    }
    // Comes before the early return, so moving colliders are found even when there is no grid.
    RefreshMoving();
    if (gridded.empty()) return;
    // Larger cells bound the grid's memory when shapes are spread far apart: a width of 1000 with
    // cells of 1 raises the size to about 3.9, giving 257 columns, not 1001.
    cellSize = std::max({cellSize, (hi.x - lo.x) / kMaxCellsPerSide, (hi.y - lo.y) / kMaxCellsPerSide});
    origin = lo;
    columns = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / cellSize)) + 1);
    rows = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / cellSize)) + 1);
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    cellStart.assign(cells + 1, 0);
    auto eachCell = [&](const Entry& e, auto&& f) {
        for (int y = CellY(e.min.y); y <= CellY(e.max.y); ++y)
            for (int x = CellX(e.min.x); x <= CellX(e.max.x); ++x)
                f(static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x));
    };
    // Counts go one slot high so that the running sum turns them into start positions: cells
    // holding 2, 0 and 3 items give 0, 2, 2, 5. Cell c then owns the items from cellStart[c] up to
    // cellStart[c + 1].
    for (std::uint32_t i : gridded) eachCell(list[i], [&](std::size_t cell) { ++cellStart[cell + 1]; });
    for (std::size_t c = 0; c < cells; ++c) cellStart[c + 1] += cellStart[c];
    cellItems.assign(cellStart[cells], 0);
    // A separate write position per cell keeps cellStart intact. A shape is listed in each cell
    // its bounds cross, which is why Gather has to mark duplicates.
    std::vector<std::uint32_t> fill(cellStart.begin(), cellStart.end() - 1);
    for (std::uint32_t i : gridded) eachCell(list[i], [&](std::size_t cell) { cellItems[fill[cell]++] = i; });
}

bool BroadPhase2D::Changed() const {
    // Still entries first: a collider whose chain was cut is caught by its own parent link before any
    // parent further up (perhaps gone) is looked at.
    std::size_t p = 0;
    for (const Entry& e : list) {
        // Moving entries have no saved pose, since RefreshMoving reads their shape afresh.
        if (e.moving) continue;
        if (!(Pose::Of(e.raw->transform(), e.raw) == poses[p])) return true;
        ++p;
    }
    for (; p < poses.size(); ++p)
        if (!(Pose::Of(poses[p].transform, nullptr) == poses[p])) return true;
    return false;
}

void BroadPhase2D::RefreshMoving() {
    liveMoving.clear();
    for (std::uint32_t index : moving) {
        Entry& e = list[index];
        const Collider2D* c = e.collider.Get();
        // The null check comes first, as the object's memory may be gone. A disabled collider
        // drops out of liveMoving only, so it returns at the first refresh after it is enabled
        // again.
        if (!c || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        e.shape = c->worldShape();
        e.min = e.shape.BoundsMin();
        e.max = e.shape.BoundsMax();
        liveMoving.push_back(index);
    }
}

int BroadPhase2D::CellX(float x) const {
    // Positions beyond the grid land in its edge cells. With origin 0 and cells of 2, x = 5 is
    // cell 2 and x = -3 is cell 0.
    return std::clamp(static_cast<int>(std::floor((x - origin.x) / cellSize)), 0, std::max(columns - 1, 0));
}

int BroadPhase2D::CellY(float y) const {
    return std::clamp(static_cast<int>(std::floor((y - origin.y) / cellSize)), 0, std::max(rows - 1, 0));
}

void BroadPhase2D::BeginQuery() const {
    // Raising the stamp makes all marks of earlier queries stale without clearing the array. The
    // marks are shared, so queries must not overlap in time.
    if (++stamp == 0) {  // wrapped: forget every old mark
        std::fill(stamps.begin(), stamps.end(), 0);
        stamp = 1;
    }
}

bool BroadPhase2D::Mark(std::uint32_t index) const {
    // True only the first time an index turns up in the current query.
    if (stamps[index] == stamp) return false;
    stamps[index] = stamp;
    return true;
}

void BroadPhase2D::Gather(Vector2 min, Vector2 max, std::vector<std::uint32_t>& out) const {
    out.clear();
    BeginQuery();
    // Boxes that merely touch count as overlapping.
    for (std::uint32_t index : liveMoving)
        if (!(list[index].max.x < min.x || list[index].max.y < min.y || list[index].min.x > max.x ||
              list[index].min.y > max.y))
            out.push_back(index);
    // Oversize entries are handed over without a bounds test.
    for (std::uint32_t index : oversize) out.push_back(index);
    // Cell numbers are clamped, so without this test a box wholly outside the grid would collect
    // the contents of its edge cells.
    if (columns > 0 && rows > 0 && !(max.x < origin.x || max.y < origin.y ||
                                     min.x > origin.x + columns * cellSize || min.y > origin.y + rows * cellSize)) {
        for (int y = CellY(min.y); y <= CellY(max.y); ++y)
            for (int x = CellX(min.x); x <= CellX(max.x); ++x) {
                const std::size_t cell =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x);
                for (std::uint32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i)
                    if (Mark(cellItems[i])) out.push_back(cellItems[i]);
            }
    }
    // Restores the order in which Build received the colliders, so the result does not depend on
    // the cell layout.
    std::sort(out.begin(), out.end());
}

}  // namespace engine
