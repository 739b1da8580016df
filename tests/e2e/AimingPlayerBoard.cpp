/*
 * Models a shot on a flat, row-major copy of the board's cells and scores what the shot would do.
 * A board comes from the game's cell store or from rows of text; a landing is then worked out on a
 * copy of its cells, so the board itself stays as it was. The landing's cells can be turned into a
 * new board, which lets a second shot be tried after the first. The neighbour lookup underlies the
 * touching test, the colour group search and the search for bubbles left hanging.
 */
#include "tests/e2e/AimingPlayerBoard.h"

#include <algorithm>
#include <cctype>

#include "game/BubbleTypes.h"
#include "game/CellControl.h"
#include "game/CellStore.h"

namespace {

// Cells keep their kinds as plain ints with -1 for none, so the enumerators are cast once here for
// direct comparison.
constexpr int kStone = static_cast<int>(BaseSpecialType::stone);
constexpr int kIron = static_cast<int>(BaseSpecialType::iron);
constexpr int kDuet = static_cast<int>(BaseSpecialType::duet);
constexpr int kBlackHole = static_cast<int>(BaseSpecialType::blackHole);
constexpr int kCloud = static_cast<int>(BaseSpecialType::cloud);
constexpr int kCurtain = static_cast<int>(OverlaySpecialType::curtain);
constexpr int kMask = static_cast<int>(OverlaySpecialType::mask);
constexpr int kMaskSpent = 9;  // a mask that has taken all its shots

// What a shot is worth: goal bubbles gone count most; a layer peeled, a mask or cloud hit and each bubble of
// its colour that a shot that pops nothing comes to rest beside are steps on the way.
constexpr int kGoalWorth = 100;
constexpr int kPeelWorth = 30;
constexpr int kMaskWorth = 20;
constexpr int kCloudWorth = 20;
constexpr int kBuildWorth = 5;
// Below every other worth, as the remaining terms are counts times positive weights and cannot go
// under zero.
constexpr int kSwallowedWorth = -100;  // the shot is lost

// The overlay a hit leaves on a bubble that stays, or -2 when the hit pops it.
int PeeledOverlay(int overlay) {
    using O = OverlaySpecialType;
    // The result -1 is a real one, a bubble left bare, which is why popping needs the separate -2.
    // Layers come off one a hit: chainLockGlue becomes chainGlue, then glue, and the third hit
    // pops it.
    switch (static_cast<O>(overlay)) {
        case O::chain: case O::web: case O::ice: return -1;
        case O::chainLock: case O::webChain: case O::iceChain: return static_cast<int>(O::chain);
        case O::chainGlue: case O::iceGlue: case O::webGlue: return static_cast<int>(O::glue);
        case O::chainLockGlue: return static_cast<int>(O::chainGlue);
        case O::webChainLock: case O::iceChainLock: return static_cast<int>(O::chainLock);
        default: return -2;
    }
}

bool GlueBearing(int overlay) {
    using O = OverlaySpecialType;
    switch (static_cast<O>(overlay)) {
        case O::glue: case O::chainGlue: case O::chainLockGlue: case O::iceGlue: case O::webGlue: return true;
        default: return false;
    }
}

// An empty cell also has base -1, so `on` has to be tested as well.
bool IsGoal(const AimingPlayerBoard::Cell& cell) { return cell.on && (cell.base == -1 || cell.base == kDuet); }

}  // namespace

AimingPlayerBoard::AimingPlayerBoard(int width, int rows)
    : columns(width), cells(static_cast<std::size_t>(width * rows)) {}

// With the lowest bubble in row 5 the board gets rows 0 to 6, unless the store ends sooner; a
// store without bubbles gives two rows. Bubbles at or beyond `width` don't count towards the
// depth.
AimingPlayerBoard AimingPlayerBoard::Read(const std::vector<CellControl*>& store, int width) {
    int lastRow = 0;
    for (const CellControl* cell : store)
        if (cell->gridX < width && cell->BubbleOn) lastRow = std::max(lastRow, cell->gridY);
    const int storeRows = static_cast<int>(store.size()) / CellControl::kColumns;
    AimingPlayerBoard board(width, std::min(lastRow + 2, storeRows));
    for (int index = 0; index < static_cast<int>(board.cells.size()); ++index) {
        // The store's rows are kColumns wide and the board's only `width`, so the index is split
        // and rebuilt. With width 10, index 23 is row 2, column 3, which is store cell 2 * 64 + 3
        // = 131.
        const CellControl& from = *store[static_cast<std::size_t>((index / width) * CellControl::kColumns + index % width)];
        Cell& cell = board.At(index);
        cell.on = from.BubbleOn;
        cell.base = from.specialBubbleNumber[0];
        cell.overlay = from.specialBubbleNumber[1];
        cell.colors = from.colorNumber;
        cell.specialCount = from.specialCount;
    }
    return board;
}

// The first row sets the width and columns are read unchecked, so every row must hold at least as
// many cells as the first.
AimingPlayerBoard AimingPlayerBoard::FromRows(const std::vector<std::string>& rows) {
    std::vector<std::string> packed;
    for (const std::string& row : rows) {
        std::string line;
        for (char c : row)
            if (c != ' ') line += c;
        packed.push_back(line);
    }
    AimingPlayerBoard board(packed.empty() ? 0 : static_cast<int>(packed.front().size()), static_cast<int>(packed.size()));
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.width(); ++column) {
            const char c = packed[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            Cell& cell = board.At(board.Index(row, column));
            // Specials are on but keep colour -1, so they never join a colour group.
            cell.on = c != '.';
            if (std::isdigit(static_cast<unsigned char>(c))) cell.colors[0] = c - '0';
            if (c == 'S') cell.base = kStone;
            if (c == 'I') cell.base = kIron;
            if (c == 'H') cell.base = kBlackHole;
            if (c == 'C') cell.base = kCloud;
        }
    }
    return board;
}

int AimingPlayerBoard::GoalCount() const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), IsGoal));
}

// Neighbours off the board stay in the result as -1, so callers must test for that before using an
// index. Checking the column too keeps a step past the edge from wrapping into the next row of the
// flat array.
std::array<int, 6> AimingPlayerBoard::Around(int index) const {
    std::array<int, 6> around{};
    const int row = index / columns, column = index % columns;
    const auto steps = CellStore::NeighbourSteps(row);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const int r = row + steps[k].first, c = column + steps[k].second;
        around[k] = r >= 0 && r < rows() && c >= 0 && c < columns ? Index(r, c) : -1;
    }
    return around;
}

// Whether the cell itself is empty is not checked here; that is left to the caller.
bool AimingPlayerBoard::Touches(int index) const {
    if (index < columns) return true;
    const std::array<int, 6> around = Around(index);
    return std::any_of(around.begin(), around.end(), [this](int next) { return next >= 0 && At(next).on; });
}

// Glue, chains, webs and ice don't prevent a match; what becomes of such a bubble is settled later
// in Land. A mask never matches, even a spent one.
bool AimingPlayerBoard::Matches(const Cell& cell, int color) const {
    if (!IsGoal(cell) || cell.overlay == kMask) return false;
    if (cell.overlay == kCurtain && cell.specialCount != 1) return false;  // a closed curtain
    return cell.colors[0] == color || (cell.base == kDuet && cell.colors[1] == color);
}

// Breadth-first search in which `group` is both the queue and the result, hence the loop by
// position while it grows. The landing cell goes in first without a colour test, so the size
// counts the shot itself.
std::vector<int> AimingPlayerBoard::Group(int index, int color, bool passGlue) const {
    std::vector<int> group{index};
    std::vector<char> seen(cells.size(), 0);
    seen[static_cast<std::size_t>(index)] = 1;
    for (std::size_t k = 0; k < group.size(); ++k) {
        for (int next : Around(group[k])) {
            if (next < 0 || seen[static_cast<std::size_t>(next)] || !Matches(At(next), color)) continue;
            if (passGlue && GlueBearing(At(next).overlay)) continue;
            seen[static_cast<std::size_t>(next)] = 1;
            group.push_back(next);
        }
    }
    return group;
}

// `present` is the occupancy after the shot, while cloud kinds are still read from the board
// before it. That works because a popped cloud is no longer present and so can't act as a support.
void AimingPlayerBoard::Unheld(const std::vector<char>& present, std::vector<int>& out) const {
    std::vector<char> held(cells.size(), 0);
    std::vector<int> open;
    for (int index = 0; index < static_cast<int>(cells.size()); ++index)
        if (present[static_cast<std::size_t>(index)] && (index < columns || At(index).base == kCloud)) {
            // Marked when queued, not when taken out, so no cell is queued twice.
            held[static_cast<std::size_t>(index)] = 1;
            open.push_back(index);
        }
    while (!open.empty()) {
        const int index = open.back();
        open.pop_back();
        for (int next : Around(index))
            if (next >= 0 && present[static_cast<std::size_t>(next)] && !held[static_cast<std::size_t>(next)]) {
                held[static_cast<std::size_t>(next)] = 1;
                open.push_back(next);
            }
    }
    for (int index = 0; index < static_cast<int>(cells.size()); ++index)
        if (present[static_cast<std::size_t>(index)] && !held[static_cast<std::size_t>(index)]) out.push_back(index);
}

AimingPlayerBoard::Landing AimingPlayerBoard::Land(int index, int color) const {
    Landing landing;
    landing.after = cells;
    std::vector<Cell>& after = landing.after;
    const std::array<int, 6> around = Around(index);
    // This comes before any change to `after`, so a swallowed shot leaves the cells exactly as
    // they were, even where it would have made a group.
    for (int next : around)
        if (next >= 0 && At(next).on && At(next).base == kBlackHole) {
            landing.swallowed = true;
            landing.worth = kSwallowedWorth;
            return landing;
        }
    int clouds = 0, masks = 0, peels = 0;
    for (int next : around) {
        if (next < 0 || !At(next).on) continue;
        Cell& cell = after[static_cast<std::size_t>(next)];
        if (cell.base == kCloud) {
            ++clouds;
            cell = Cell{};
        } else if (cell.overlay == kMask && cell.specialCount != kMaskSpent) {
            ++masks;
            // A mask at 0 goes to 1, then 2, then kMaskSpent; after that it no longer counts as
            // hit.
            cell.specialCount = cell.specialCount < 2 ? cell.specialCount + 1 : kMaskSpent;
        }
    }
    // A bubble of the shot's colour reached only through glue of that colour holds the shot without popping.
    const std::vector<int> group = Group(index, color, false);
    // The shot counts towards the three. With two neighbours of its colour that both bear glue the
    // first group has 3 cells but the second only the shot, so nothing pops.
    landing.popped = group.size() >= 3 && Group(index, color, true).size() > 1;
    if (landing.popped) {
        // Starts at 1 because entry 0 is the landing cell, which holds no bubble on the board.
        // Peeled bubbles stay on and can still hold others up.
        for (std::size_t k = 1; k < group.size(); ++k) {
            Cell& cell = after[static_cast<std::size_t>(group[k])];
            if (const int peeled = PeeledOverlay(cell.overlay); peeled != -2) {
                cell.overlay = peeled;
                ++peels;
            } else {
                cell = Cell{};
                ++landing.goalsRemoved;
            }
        }
    } else if (masks == 0) {
        // Reached only when no mask took the shot; otherwise the landing cell stays empty.
        Cell& placed = after[static_cast<std::size_t>(index)];
        placed = Cell{};
        placed.on = true;
        placed.colors[0] = color;
    }
    // Only a pop or a lost cloud can take a support away, so other landings skip the search.
    if (landing.popped || clouds > 0) {
        std::vector<char> present(after.size());
        for (std::size_t k = 0; k < after.size(); ++k) present[k] = after[k].on ? 1 : 0;
        std::vector<int> dropped;
        Unheld(present, dropped);
        for (int gone : dropped) {
            Cell& cell = after[static_cast<std::size_t>(gone)];
            // Stones and other specials drop without counting, and the kind must be read before
            // the cell is cleared.
            landing.goalsRemoved += IsGoal(cell) ? 1 : 0;
            cell = Cell{};
        }
    }
    const int build = landing.popped ? 0 : static_cast<int>(group.size()) - 1;
    // Two bubbles popped and one dropped with them make 300; a shot that only joins one bubble of
    // its colour makes 5.
    landing.worth = landing.goalsRemoved * kGoalWorth + peels * kPeelWorth + masks * kMaskWorth +
                    clouds * kCloudWorth + build * kBuildWorth;
    return landing;
}

// `landing` must come from a board of this width, since it carries only the flat cells.
AimingPlayerBoard AimingPlayerBoard::After(const Landing& landing) const {
    AimingPlayerBoard board(columns, rows());
    board.cells = landing.after;
    return board;
}

std::string AimingPlayerBoard::Dump(int mark) const {
    std::string out;
    for (int row = 0; row < rows(); ++row) {
        if (row % 2 == 1) out += ' ';
        for (int column = 0; column < columns; ++column) {
            const int index = Index(row, column);
            const Cell& cell = At(index);
            std::string shown = ".";
            if (index == mark) shown = "*";
            else if (cell.on && cell.base == kStone) shown = "S";
            else if (cell.on && cell.base == kIron) shown = "I";
            else if (cell.on && cell.base == kBlackHole) shown = "H";
            else if (cell.on && cell.base == kCloud) shown = "C";
            else if (cell.on) shown = std::to_string(cell.colors[0]);
            // Brackets take the place of the padding spaces, so a covered bubble stays three
            // characters wide. Only digits get them: a covered special shows its plain letter, and
            // the marked cell its '*'.
            if (cell.on && cell.overlay >= 0 && shown.size() == 1 && std::isdigit(static_cast<unsigned char>(shown[0])))
                shown = "[" + shown + "]";
            out += shown.size() == 1 ? " " + shown + " " : shown;
        }
        out += '\n';
    }
    return out;
}
