#pragma once
// The editor's grid as plain data: where each cell stands, which cells neighbour it, which cell lies under a
// point, and the operations on the level's list of cell codes that the grid tools run (move, insert and
// delete columns or rows, the bucket's region of equal cells, the line's cells). No scene is needed, so every
// rule runs headless on small grids.
//
// Geometry: cell i is row i / width, column i % width; row r lies 0.866 below row r - 1, odd rows half a cell
// to the right; column c stands at x = c - width / 2 (integer division). Neighbours come in the order left,
// right, lower left, lower right, upper left, upper right.
#include <array>
#include <optional>
#include <vector>

#include "editor/EditorStatus.h"
#include "engine/core/Math.h"
#include "game/CellCode.h"

enum class GridDirection : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class EditorGrid final {
public:
    EditorGrid() = delete;

    static constexpr float lineHeight = 0.866f;
    static constexpr float cellRadius = 0.5f;  // neighbours just touch
    static constexpr int minSize = 2;
    static constexpr int maxSize = 256;
    static constexpr int noCell = -1;

    // ---- Geometry ----
    static engine::Vector2 CellPosition(int index, int width);
    // The six neighbours of cell `index` (noCell beyond the grid's edges).
    static std::array<int, 6> Neighbours(int index, int width, int height);
    // The cell whose circle a probe of `probeRadius` around `point` touches (the nearest), or noCell.
    static int CellAt(engine::Vector2 point, int width, int height, float probeRadius);
    // The cells a ray from the centre of cell `start` to `end` passes through, in the order it meets them.
    static std::vector<int> LineCells(int start, engine::Vector2 end, int width, int height);

    // ---- Codes ----
    // The code by which cells are compared (the bucket, the copy, the counters): an empty cell is always
    // "X-1-10x", and the bases that show no colour compare without one.
    static CellCode CompareCode(const CellCode& code);
    // Every cell joined to `start` through neighbours of its compare code, `start` first, in the order a
    // depth-first walk finds them. No recursion: a region may hold every cell of a 256 x 256 grid.
    static std::vector<int> SameCodeRegion(const std::vector<CellCode>& codes, int width, int height, int start);
    // The same walk from `start` over the cells whose compare code is `wanted`.
    static std::vector<int> SameCodeRegion(const std::vector<CellCode>& codes, int width, int height, int start,
                                           const CellCode& wanted);

    // The level shifted by `amount` whole columns or rows; what passes an edge is lost, the far side empty.
    static std::vector<CellCode> Moved(const std::vector<CellCode>& codes, int width, GridDirection direction, int amount);
    // `amount` empty columns or rows inserted at that side: the grid grows to (width + amount) x height or
    // width x (height + amount), the old content keeping its place relative to the other sides.
    static std::vector<CellCode> Inserted(const std::vector<CellCode>& codes, int width, int height,
                                          GridDirection direction, int amount);
    // `amount` columns or rows deleted at that side, their content with them.
    static std::vector<CellCode> Deleted(const std::vector<CellCode>& codes, int width, int height,
                                         GridDirection direction, int amount);

    // Why an insert or delete of `amount` cannot be done (a yellow line for an amount below 1, a red one for
    // a size outside 2 to 256); nothing when it can. A move is refused only for its amount.
    static std::optional<EditorStatus> AmountRefusal(int amount);
    static std::optional<EditorStatus> ResizeRefusal(int width, int height, GridDirection direction, int amount, bool grow);
    // "적용 가능한 크기는\n2 ~ 256 입니다."
    static EditorStatus SizeRangeMessage();
    static bool IsColumns(GridDirection direction) { return direction == GridDirection::Left || direction == GridDirection::Right; }
};
