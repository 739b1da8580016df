/*
 * Does the arithmetic of a staggered grid whose odd rows stand half a cell to the right: cell
 * places, neighbours, hits by point or line, fills, and moving or resizing the stored codes. Cells
 * and codes are numbered row by row from the top left, so an index means something only together
 * with the width it was made for. The functions keep no state and return new values, and callers
 * store the results. Moved is the base of the resizing functions, which combine it with adding or
 * cutting at the right or bottom.
 */
#include "editor/EditorGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/EditorMessages.h"
#include "foundation/Format.h"

namespace {

using namespace EditorMessages;

bool OddRow(int row) { return row % 2 != 0; }

}  // namespace

// The place is relative to the box that holds the cells, with rows going down. In a grid 12 wide,
// index 13 is row 1, column 1, so x is 1 - 6 + 0.5 = -4.5. The width must not be zero.
engine::Vector2 EditorGrid::CellPosition(int index, int width) {
    const int row = index / width;
    const int column = index % width;
    const float x = static_cast<float>(column - width / 2) + (OddRow(row) ? 0.5f : 0.0f);
    return {x, -lineHeight * static_cast<float>(row)};
}

// The order is left, right, lower left, lower right, upper left, upper right, with noCell for
// places off the grid. In a grid 4 wide and 3 high, cell 5 has 4, 6, 9, 10, 1 and 2.
std::array<int, 6> EditorGrid::Neighbours(int index, int width, int height) {
    std::array<int, 6> around;
    around.fill(noCell);
    const int row = index / width;
    const int column = index % width;
    auto at = [&](int r, int c) { return r >= 0 && r < height && c >= 0 && c < width ? r * width + c : noCell; };
    // An odd row stands half a cell to the right: its diagonal neighbours are in its own column and the next.
    const int leftColumn = OddRow(row) ? column : column - 1;
    around[0] = at(row, column - 1);
    around[1] = at(row, column + 1);
    around[2] = at(row + 1, leftColumn);
    around[3] = at(row + 1, leftColumn + 1);
    around[4] = at(row - 1, leftColumn);
    around[5] = at(row - 1, leftColumn + 1);
    return around;
}

// Rounding gives the likely row and column, and one more on each side is tried because the rows
// overlap and are staggered. The nearest centre within reach wins; a point too far from the cells
// tried gives noCell.
int EditorGrid::CellAt(engine::Vector2 point, int width, int height, float probeRadius) {
    const int nearRow = static_cast<int>(std::lround(-point.y / lineHeight));
    const float reach = cellRadius + probeRadius;
    int best = noCell;
    float bestDistance = reach * reach;
    for (int row = std::max(0, nearRow - 1); row <= std::min(height - 1, nearRow + 1); ++row) {
        const float shift = OddRow(row) ? 0.5f : 0.0f;
        const int column = static_cast<int>(std::lround(point.x - shift)) + width / 2;
        for (int c = std::max(0, column - 1); c <= std::min(width - 1, column + 1); ++c) {
            const int index = row * width + c;
            const float distance = (CellPosition(index, width) - point).SqrMagnitude();
            // The comparison includes equality, so a point exactly at the limit still hits, and of
            // two equally near cells the later index wins.
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = index;
            }
        }
    }
    return best;
}

// Treats each cell as a circle and returns those the segment touches, in the order it enters them.
// A start outside the grid gives an empty list.
std::vector<int> EditorGrid::LineCells(int start, engine::Vector2 end, int width, int height) {
    std::vector<std::pair<float, int>> hits;
    if (start < 0 || start >= width * height) return {};
    const engine::Vector2 origin = CellPosition(start, width);
    const engine::Vector2 along = end - origin;
    const float length = along.Magnitude();
    // A segment of no length gets a zero direction instead of a division by zero; closest is then
    // 0 for each cell, and only circles that contain the start point are hit.
    const engine::Vector2 direction = length > 0 ? along / length : engine::Vector2{};
    // Only the rows the ray can reach need a look.
    const float top = std::max(origin.y, end.y) + cellRadius;
    const float bottom = std::min(origin.y, end.y) - cellRadius;
    const int firstRow = std::max(0, static_cast<int>(std::floor(-top / lineHeight)));
    const int lastRow = std::min(height - 1, static_cast<int>(std::ceil(-bottom / lineHeight)));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < width; ++column) {
            const int index = row * width + column;
            const engine::Vector2 toCell = CellPosition(index, width) - origin;
            const float closest = engine::Vector2::Dot(toCell, direction);
            // By Pythagoras this is the squared distance from the cell's centre to the line: a
            // centre 3 along and 4 aside has 25 - 9 = 16.
            const float miss2 = toCell.SqrMagnitude() - closest * closest;
            if (miss2 > cellRadius * cellRadius) continue;
            // Half the chord is taken off to get from the nearest point back to where the circle
            // is entered. The start lies inside its own circle, so its negative entry is raised to
            // 0.
            const float entry = std::max(0.0f, closest - std::sqrt(cellRadius * cellRadius - miss2));
            // The line is endless in both directions, so circles entered beyond the end and
            // circles wholly behind the start are dropped.
            if (entry > length || closest + cellRadius < 0) continue;
            hits.emplace_back(entry, index);
        }
    }
    std::sort(hits.begin(), hits.end());
    std::vector<int> cells;
    cells.reserve(hits.size());
    for (const auto& [distance, index] : hits) cells.push_back(index);
    return cells;
}

// Gives cells that look alike the same code. A switched-off cell becomes the default code whatever
// it held, a plain bubble loses its second colour, and a special base other than the duet loses
// both. The overlay is kept while the bubble is on.
CellCode EditorGrid::CompareCode(const CellCode& code) {
    if (!code.bubbleOn) return CellCode{};
    CellCode compared = code;
    const bool showsColours = code.baseKind == -1 || code.baseKind == static_cast<int>(BaseSpecialType::duet);
    if (!showsColours) {
        compared.color0 = 0;
        compared.color1 = -1;
    } else if (code.baseKind == -1) {
        compared.color1 = -1;
    }
    return compared;
}

std::vector<int> EditorGrid::SameCodeRegion(const std::vector<CellCode>& codes, int width, int height, int start) {
    if (start < 0 || start >= static_cast<int>(codes.size())) return {};
    return SameCodeRegion(codes, width, height, start, codes[static_cast<std::size_t>(start)]);
}

// The start cell is taken without being compared, so the region has at least that cell when the
// input is valid. The size check ensures that each neighbour index has a code.
std::vector<int> EditorGrid::SameCodeRegion(const std::vector<CellCode>& codes, int width, int height, int start,
                                            const CellCode& wantedCode) {
    std::vector<int> region;
    if (start < 0 || start >= static_cast<int>(codes.size()) || width * height > static_cast<int>(codes.size()))
        return region;
    const CellCode wanted = CompareCode(wantedCode);
    std::vector<char> taken(codes.size(), 0);
    // The walk of a recursive fill, its call stack kept here: each entry is a cell and the next neighbour
    // of it to look at.
    std::vector<std::pair<int, int>> stack;
    region.push_back(start);
    taken[static_cast<std::size_t>(start)] = 1;
    stack.emplace_back(start, 0);
    while (!stack.empty()) {
        auto& [cell, next] = stack.back();
        if (next == 6) {
            stack.pop_back();
            continue;
        }
        // The counter is advanced before anything is pushed: emplace_back may move the stack's
        // storage, after which cell and next no longer refer to valid entries.
        const int neighbour = Neighbours(cell, width, height)[static_cast<std::size_t>(next++)];
        if (neighbour == noCell || taken[static_cast<std::size_t>(neighbour)]) continue;
        if (!(CompareCode(codes[static_cast<std::size_t>(neighbour)]) == wanted)) continue;
        // Marking a cell as it is pushed keeps it from being pushed twice, so the walk ends. In a
        // single row of three equal cells, starting at 1, the result is 1, 0, 2.
        taken[static_cast<std::size_t>(neighbour)] = 1;
        region.push_back(neighbour);
        stack.emplace_back(neighbour, 0);
    }
    return region;
}

// Works from the target: each place looks up the code that lands on it, and places with no source
// stay empty. The column tests stop codes from wrapping between rows: moving left by 1 in a grid 4
// wide, index 0 takes from 1, but index 3 becomes empty instead of taking 4 from the next row.
std::vector<CellCode> EditorGrid::Moved(const std::vector<CellCode>& codes, int width, GridDirection direction, int amount) {
    const int length = static_cast<int>(codes.size());
    std::vector<CellCode> moved(codes.size(), CellCode{});
    for (int i = 0; i < length; ++i) {
        const int column = i % width;
        int from = -1;
        switch (direction) {
            case GridDirection::Left: from = column < width - amount ? i + amount : -1; break;
            case GridDirection::Right: from = column < amount ? -1 : i - amount; break;
            case GridDirection::Top: from = i < length - amount * width ? i + amount * width : -1; break;
            case GridDirection::Bottom: from = i < amount * width ? -1 : i - amount * width; break;
        }
        if (from >= 0 && from < length) moved[static_cast<std::size_t>(i)] = codes[static_cast<std::size_t>(from)];
    }
    return moved;
}

std::vector<CellCode> EditorGrid::Inserted(const std::vector<CellCode>& codes, int width, int height,
                                           GridDirection direction, int amount) {
    std::vector<CellCode> grown;
    if (IsColumns(direction)) {
        const int newWidth = width + amount;
        // A new width changes the index of the codes below the first row, so they are copied row
        // by row: going from 3 to 5 columns, index 3 becomes 5. Rows added at the bottom leave the
        // old indices alone, so a resize is enough there.
        grown.assign(static_cast<std::size_t>(newWidth * height), CellCode{});
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                grown[static_cast<std::size_t>(row * newWidth + column)] = codes[static_cast<std::size_t>(row * width + column)];
        // The empty columns came in at the right: a move brings them to the left.
        return direction == GridDirection::Left ? Moved(grown, newWidth, GridDirection::Right, amount) : grown;
    }
    grown = codes;
    grown.resize(static_cast<std::size_t>(width * (height + amount)), CellCode{});
    return direction == GridDirection::Top ? Moved(grown, width, GridDirection::Bottom, amount) : grown;
}

std::vector<CellCode> EditorGrid::Deleted(const std::vector<CellCode>& codes, int width, int height,
                                          GridDirection direction, int amount) {
    // Deleting at the left or the top pushes that content out first; then the far side goes.
    std::vector<CellCode> kept = codes;
    // Deleting 2 of 5 columns at the left moves columns 2, 3 and 4 to 0, 1 and 2, and the cut
    // below drops the emptied 3 and 4. At the right or bottom no move is needed.
    if (direction == GridDirection::Left) kept = Moved(codes, width, GridDirection::Left, amount);
    if (direction == GridDirection::Top) kept = Moved(codes, width, GridDirection::Top, amount);
    if (!IsColumns(direction)) {
        kept.resize(static_cast<std::size_t>(width * (height - amount)));
        return kept;
    }
    const int newWidth = width - amount;
    std::vector<CellCode> shrunk(static_cast<std::size_t>(newWidth * height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < newWidth; ++column)
            shrunk[static_cast<std::size_t>(row * newWidth + column)] = kept[static_cast<std::size_t>(row * width + column)];
    return shrunk;
}

std::optional<EditorStatus> EditorGrid::AmountRefusal(int amount) {
    if (amount < 1) return EditorStatus::Yellow(AmountTooSmall);
    return std::nullopt;
}

EditorStatus EditorGrid::SizeRangeMessage() { return EditorStatus::Red(Format(SizeRange, minSize, maxSize)); }

std::optional<EditorStatus> EditorGrid::ResizeRefusal(int width, int height, GridDirection direction, int amount, bool grow) {
    // The amount is checked first, so zero or a negative number gets its own message and cannot
    // turn a delete into a growth. Both size limits are themselves allowed.
    if (auto refused = AmountRefusal(amount)) return refused;
    const int size = IsColumns(direction) ? width : height;
    const int changed = grow ? size + amount : size - amount;
    if (changed < minSize || changed > maxSize) return SizeRangeMessage();
    return std::nullopt;
}
