// Generates the shipped level set: LevelData_1.csv ... LevelData_{N}.csv and LevelSummary_{N}.csv, written
// through the game's own level-file writer and summary command into the main level folder and into the
// three test-group folders (A, B, C) that the game reads when its group test is switched on.
//
// Regenerate from the repository root (a fixed seed: the same files every time):
//
//   cmake --build build --target generatelevels && build/generatelevels Resources
//
// What the set is made of:
// - levels 1 to 4 teach aiming on small boards of three colours; the boosters open one by one (bomb at 5,
//   rainbow at 8, lightning at 11, laser at 14), each at a level that shows no new bubble, so its tutorial
//   opens there;
// - every special kind first appears alone on an easy level, at most one new kind per level, in the order
//   of `KindOrder`, so the bubble tutorial explains each kind the first time the player meets it; later
//   levels mix the kinds already met;
// - every eighth level from 12 on is a pixel-art picture, 12 to 64 columns wide;
// - hard (1), very hard (2) and super hard (3) levels at fixed steps, first-clear rewards every tenth level;
// - shots and star scores from a good player's play of each board (LevelPlaySimulation) with the shooter's
//   colours drawn from several seeds: the shots are what the slowest play needed plus a slack that shrinks
//   with the difficulty, the third star asks for nine tenths of the lowest score; a board that the player
//   cannot clear is made again.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LevelFileSummary.h"
#include "editor/LevelPlaySimulation.h"
#include "editor/LevelRandom.h"
#include "editor/LevelFileWriter.h"
#include "engine/platform/Files.h"
#include "game/CellStore.h"
#include "game/LevelData.h"

namespace {

constexpr int LevelCount = 320;
constexpr uint64_t Seed = 0x50'4C'49'4D'42'45'52'52ull;  // "PLIMBERR"
constexpr int Width = LevelData::NormalWidth;
constexpr int Height = LevelData::NormalHeight;

// ---------------------------------------------------------------------------------------------------------
using Rng = LevelRandom;

// ---------------------------------------------------------------------------------------------------------
// Kinds in the order the player meets them. Counters (overlays 5 to 13) are one kind with one tutorial.
enum class KindId {
    Stone, Chain, Ice, ChainLock, Iron, Web, Glue, Counter, Cloud, BlackHole, Duet, Light, Curtain, Mask,
    Morph, MorphBomb, GlueBomb, ColorBomb, Ufo, ChainGlue, IceGlue, WebGlue, ChainLockGlue, WebChain,
    IceChain, WebChainLock, IceChainLock
};

struct Kind {
    KindId id;
    const char* name;
    bool isBase;
    int number;  // base or overlay number; the counter's lowest overlay for counters
};

// The chain lock comes right after the chain: the chain's tutorial explains both. The iron comes before
// the counters, which turn into irons; the glue before the glue bomb; the two-colour bubble before the
// bombs that recolour; the combined overlays after both of their parts.
constexpr std::array<Kind, 27> KindOrder = {{
    {KindId::Stone, "stone", true, 0},
    {KindId::Chain, "chain", false, 0},
    {KindId::Ice, "ice", false, 4},
    {KindId::ChainLock, "chain lock", false, 1},
    {KindId::Iron, "iron", true, 1},
    {KindId::Web, "web", false, 3},
    {KindId::Glue, "glue", false, 2},
    {KindId::Counter, "counter", false, 5},
    {KindId::Cloud, "cloud", true, 4},
    {KindId::BlackHole, "black hole", true, 3},
    {KindId::Duet, "two-colour", true, 2},
    {KindId::Light, "light", false, 14},
    {KindId::Curtain, "curtain", false, 23},
    {KindId::Mask, "mask", false, 24},
    {KindId::Morph, "morph", false, 25},
    {KindId::MorphBomb, "morph bomb", false, 26},
    {KindId::GlueBomb, "glue bomb", false, 27},
    {KindId::ColorBomb, "colour bomb", false, 28},
    {KindId::Ufo, "UFO", false, 29},
    {KindId::ChainGlue, "chain glue", false, 15},
    {KindId::IceGlue, "ice glue", false, 17},
    {KindId::WebGlue, "web glue", false, 18},
    {KindId::ChainLockGlue, "chain lock glue", false, 16},
    {KindId::WebChain, "web chain", false, 19},
    {KindId::IceChain, "ice chain", false, 21},
    {KindId::WebChainLock, "web chain lock", false, 20},
    {KindId::IceChainLock, "ice chain lock", false, 22},
}};

constexpr int FirstIntroLevel = 7;
constexpr int IntroStep = 4;

// Levels whose booster tutorial opens (the first level that offers each booster).
constexpr std::array<int, 4> BoosterLevels = {5, 8, 11, 14};

// ---------------------------------------------------------------------------------------------------------
// The plan of the set: which levels are pictures, hard, rewarded, and where each kind appears first.
bool IsPixelLevel(int level) { return level >= 12 && level % 8 == 4; }

int PixelOrdinal(int level) { return (level - 12) / 8; }

int PixelLevelCount() {
    int count = 0;
    for (int level = 1; level <= LevelCount; ++level) count += IsPixelLevel(level) ? 1 : 0;
    return count;
}

int Difficulty(int level) {
    if (IsPixelLevel(level)) return 0;
    if (level >= 49 && level % 50 == 49) return 3;
    if (level >= 43 && level % 25 == 18) return 2;
    if (level >= 17 && level % 10 == 7) return 1;
    return 0;
}

bool IsBoosterLevel(int level) {
    return std::find(BoosterLevels.begin(), BoosterLevels.end(), level) != BoosterLevels.end();
}

// ITEM: the boosters open one by one; the fifth slot has no booster and follows the editor's default.
std::string ItemFlags(int level) {
    if (level < BoosterLevels[0]) return "XXXXX";
    if (level < BoosterLevels[1]) return "OXXXX";
    if (level < BoosterLevels[2]) return "OOXXX";
    if (level < BoosterLevels[3]) return "OOOXX";
    return "OOOOO";
}

struct Reward {
    int coin = 0;
    std::array<int, 4> item{};
};

// A first-clear reward every tenth level, coins and boosters by turns (a reward is one or the other), and
// coins for every super hard level.
Reward RewardFor(int level, int difficulty) {
    Reward reward;
    if (difficulty == 3) {
        reward.coin = 200;
    } else if (level % 10 == 0) {
        if ((level / 10) % 2 == 1) {
            reward.coin = level < 100 ? 50 : level < 200 ? 100 : 150;
        } else {
            reward.item[(level / 20 - 1) % 4] = 1;
        }
    }
    return reward;
}

// The level at which each kind of `KindOrder` first appears: every `IntroStep` levels from
// `FirstIntroLevel`, moved on past pictures, hard levels and booster tutorials (their tutorial would hide
// the bubble's), and past reward levels, which should be won on known ground.
std::vector<int> IntroLevels() {
    std::vector<int> levels;
    int previous = 0;
    for (std::size_t k = 0; k < KindOrder.size(); ++k) {
        int level = std::max(FirstIntroLevel + static_cast<int>(k) * IntroStep, previous + 2);
        while (IsPixelLevel(level) || Difficulty(level) != 0 || IsBoosterLevel(level) || level % 10 == 0) ++level;
        levels.push_back(level);
        previous = level;
    }
    return levels;
}

int ColorCount(int level, int difficulty) {
    int count = level <= 10 ? 3 : level <= 35 ? 4 : level <= 90 ? 5 : (level % 2 == 0 || difficulty >= 2) ? 6 : 5;
    if (difficulty > 0 && level > 20) count += 1;
    return std::min(count, 6);
}

int RowCount(int level, int difficulty, Rng& rng) {
    int rows = level <= 2 ? 3 : level <= 6 ? 4 : level <= 12 ? 5 : std::min(11, 5 + (level - 12) / 14);
    if (level > 120) rows = rng.Range(9, 11);
    return std::min(14, rows + difficulty);
}

// The chance that a bubble takes the colour of a neighbour drawn before it: how big the colour groups are.
double MatchRate(int level, int difficulty) {
    double rate = level <= 10 ? 0.7 : level <= 40 ? 0.6 : 0.5;
    return rate - 0.05 * difficulty;
}

// ---------------------------------------------------------------------------------------------------------
// The board: gridX columns by 64 rows, row 0 at the roof, odd rows half a cell to the right.
struct Cell {
    int row, column;
};

class Board {
public:
    explicit Board(int width) : width(width), cells(static_cast<std::size_t>(width) * Height) {}

    int Width() const { return width; }
    CellCode& At(int row, int column) { return cells[Index(row, column)]; }
    const CellCode& At(int row, int column) const { return cells[Index(row, column)]; }
    bool Has(int row, int column) const { return At(row, column).bubbleOn; }
    const std::vector<CellCode>& Cells() const { return cells; }

    // The six neighbours of the cell store, within the level's width.
    std::vector<Cell> Neighbours(int row, int column) const {
        std::vector<Cell> out;
        for (auto [dRow, dColumn] : CellStore::NeighbourSteps(row)) {
            const Cell c{row + dRow, column + dColumn};
            if (c.row >= 0 && c.row < Height && c.column >= 0 && c.column < width) out.push_back(c);
        }
        return out;
    }

    // The bubbles the roof or a cloud holds up, as the board's drop check finds them.
    std::vector<bool> Held() const {
        std::vector<bool> held(cells.size(), false);
        std::deque<Cell> open;
        for (int column = 0; column < width; ++column)
            if (Has(0, column)) open.push_back({0, column});
        for (int row = 0; row < Height; ++row)
            for (int column = 0; column < width; ++column)
                if (Has(row, column) && At(row, column).baseKind == 4) open.push_back({row, column});
        for (const Cell& c : open) held[Index(c.row, c.column)] = true;
        while (!open.empty()) {
            Cell c = open.front();
            open.pop_front();
            for (const Cell& n : Neighbours(c.row, c.column)) {
                if (!Has(n.row, n.column) || held[Index(n.row, n.column)]) continue;
                held[Index(n.row, n.column)] = true;
                open.push_back(n);
            }
        }
        return held;
    }

    // Removes every bubble that would fall at the first turn.
    void RemoveLoose() {
        std::vector<bool> held = Held();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].bubbleOn && !held[i]) cells[i] = CellCode{};
    }

    // Links every loose group to the held bubbles (or the roof) by the shortest line of empty cells, filled
    // with the group's colour: a picture keeps its drawing and hangs whole from the roof.
    void LinkLoose() {
        for (;;) {
            std::vector<bool> held = Held();
            int start = -1;
            for (std::size_t i = 0; i < cells.size() && start < 0; ++i)
                if (cells[i].bubbleOn && !held[i]) start = static_cast<int>(i);
            if (start < 0) return;
            // The loose group of `start`.
            std::vector<int> group = {start};
            std::vector<bool> inGroup(cells.size(), false);
            inGroup[start] = true;
            for (std::size_t k = 0; k < group.size(); ++k) {
                Cell c = CellOf(group[k]);
                for (const Cell& n : Neighbours(c.row, c.column)) {
                    int ni = Index(n.row, n.column);
                    if (Has(n.row, n.column) && !inGroup[ni]) {
                        inGroup[ni] = true;
                        group.push_back(ni);
                    }
                }
            }
            // Breadth first from the group over empty cells to a held bubble or the roof row.
            std::vector<int> from(cells.size(), -2);
            std::deque<int> open;
            for (int i : group) {
                from[i] = -1;
                open.push_back(i);
            }
            int reached = -1;
            while (!open.empty() && reached < 0) {
                int i = open.front();
                open.pop_front();
                Cell c = CellOf(i);
                for (const Cell& n : Neighbours(c.row, c.column)) {
                    int ni = Index(n.row, n.column);
                    if (from[ni] != -2) continue;
                    from[ni] = i;
                    if (held[ni] || (!cells[ni].bubbleOn && n.row == 0)) {
                        reached = ni;
                        break;
                    }
                    if (!cells[ni].bubbleOn) open.push_back(ni);
                }
            }
            if (reached < 0) {  // nothing to hang from: leave it out
                for (int i : group) cells[i] = CellCode{};
                continue;
            }
            CellCode paint = cells[start];
            paint.overlayKind = -1;
            for (int i = held[reached] ? from[reached] : reached; i >= 0 && !inGroup[i]; i = from[i]) {
                cells[i] = paint;
            }
        }
    }

    int BottomRow() const {
        for (int row = Height - 1; row >= 0; --row)
            for (int column = 0; column < width; ++column)
                if (Has(row, column)) return row;
        return -1;
    }


private:
    int Index(int row, int column) const { return row * width + column; }
    Cell CellOf(int index) const { return {index / width, index % width}; }

    int width;
    std::vector<CellCode> cells;
};

bool IsGoal(const CellCode& c) { return c.bubbleOn && (c.baseKind == -1 || c.baseKind == 2); }
bool IsPlain(const CellCode& c) { return c.bubbleOn && c.baseKind == -1 && c.overlayKind == -1; }

// ---------------------------------------------------------------------------------------------------------
// Shapes of the normal boards: which cells of the first `rows` rows hold a bubble.
enum class Shape { Full, Funnel, Wave, Pillars, Holes, Lobes, Diamond, Arch, Steps, Fringe };

constexpr std::array<Shape, 10> AllShapes = {Shape::Full,  Shape::Funnel,  Shape::Wave, Shape::Pillars,
                                             Shape::Holes, Shape::Lobes,   Shape::Diamond, Shape::Arch,
                                             Shape::Steps, Shape::Fringe};

bool InShape(Shape shape, int row, int column, int rows, int phase) {
    const int mid = Width / 2;
    switch (shape) {
        case Shape::Full:
            return true;
        case Shape::Funnel:  // wide at the roof, narrowing down
            return std::abs(column - mid) <= mid - row / 2 || row < 2;
        case Shape::Wave: {
            int depth = rows - 2 + static_cast<int>(std::lround(2.0 * std::sin((column + phase) * 0.8)));
            return row < depth;
        }
        case Shape::Pillars:  // a band under the roof and hanging pillars
            return row < 2 || ((column + phase) / 2) % 2 == 0;
        case Shape::Holes:
            return row < 2 || (column + row + phase) % 4 != 0;
        case Shape::Lobes:
            return row < rows - 3 || std::abs(column - 2) <= 2 || std::abs(column - 8) <= 2;
        case Shape::Diamond:
            return row < 2 || std::abs(column - mid) + std::abs(row - rows / 2) <= rows / 2 + 2;
        case Shape::Arch:  // the middle open from below
            return row < 2 || column <= 2 || column >= Width - 3 || row == rows - 1 || (row < 4 && std::abs(column - mid) <= 1);
        case Shape::Steps:
            return row < 2 + (phase % 2 == 0 ? column : Width - 1 - column) / 2;
        case Shape::Fringe:  // a full block with a ragged lower edge
            return row < rows - 1 || (column + phase) % 3 != 0;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Colours: a bubble takes a neighbour's colour with the level's match rate, else a colour of the level.
std::vector<int> Palette(int count, Rng& rng) {
    std::vector<int> colors = {0, 1, 2, 3, 4, 5};
    rng.Shuffle(colors);
    colors.resize(count);
    std::sort(colors.begin(), colors.end());
    return colors;
}

void PaintColors(Board& board, const std::vector<int>& palette, double matchRate, Rng& rng) {
    for (int row = 0; row < Height; ++row) {
        for (int column = 0; column < board.Width(); ++column) {
            CellCode& cell = board.At(row, column);
            if (!cell.bubbleOn) continue;
            std::vector<int> near;
            for (const Cell& n : board.Neighbours(row, column)) {
                bool before = n.row < row || (n.row == row && n.column < column);
                if (before && board.Has(n.row, n.column)) near.push_back(board.At(n.row, n.column).color0);
            }
            if (!near.empty() && rng.Chance(matchRate)) {
                cell.color0 = near[rng.Next() % near.size()];
            } else {
                cell.color0 = palette[rng.Next() % palette.size()];
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Special bubbles: how many of a kind a board shows, and where they go.
struct Placement {
    int low, high;  // how many (the first level of a kind shows `intro`)
    int intro;
    double fromRow;  // lowest share of the rows a cell may lie in (0 anywhere, 0.5 lower half)
};

Placement PlacementOf(KindId id) {
    switch (id) {
        case KindId::Stone: return {3, 7, 6, 0.2};
        case KindId::Iron: return {2, 6, 5, 0.2};
        case KindId::Duet: return {3, 8, 6, 0.0};
        case KindId::BlackHole: return {1, 2, 2, 0.25};
        case KindId::Cloud: return {1, 3, 2, 0.4};
        case KindId::Chain: return {4, 9, 6, 0.3};
        case KindId::ChainLock: return {3, 6, 5, 0.3};
        case KindId::Glue: return {3, 7, 6, 0.3};
        case KindId::Web: return {2, 3, 3, 0.3};
        case KindId::Ice: return {3, 7, 5, 0.3};
        case KindId::Counter: return {3, 6, 4, 0.4};
        case KindId::Light: return {1, 3, 2, 0.4};
        case KindId::Curtain: return {3, 6, 4, 0.4};
        case KindId::Mask: return {1, 3, 2, 0.5};
        case KindId::Morph: return {2, 5, 4, 0.3};
        case KindId::MorphBomb: return {1, 3, 2, 0.4};
        case KindId::GlueBomb: return {1, 2, 2, 0.4};
        case KindId::ColorBomb: return {1, 3, 2, 0.4};
        case KindId::Ufo: return {1, 2, 2, 0.4};
        default: return {2, 5, 4, 0.3};  // the combined overlays
    }
}

const Kind& KindOf(KindId id) {
    for (const Kind& kind : KindOrder)
        if (kind.id == id) return kind;
    return KindOrder[0];
}

// Plain bubbles at or below the given row, shuffled.
std::vector<Cell> PlainCells(const Board& board, int fromRow, Rng& rng) {
    std::vector<Cell> out;
    for (int row = fromRow; row < Height; ++row)
        for (int column = 0; column < board.Width(); ++column)
            if (IsPlain(board.At(row, column))) out.push_back({row, column});
    rng.Shuffle(out);
    return out;
}

bool NextToBase(const Board& board, const Cell& c, int baseKind) {
    for (const Cell& n : board.Neighbours(c.row, c.column))
        if (board.Has(n.row, n.column) && board.At(n.row, n.column).baseKind == baseKind) return true;
    return false;
}

// A colour of the palette other than `color`, preferring one that a neighbour has, so that a two-colour
// bubble can join a group by either colour.
int SecondColor(const Board& board, const Cell& c, const std::vector<int>& palette, Rng& rng) {
    int color = board.At(c.row, c.column).color0;
    std::vector<int> choices;
    for (const Cell& n : board.Neighbours(c.row, c.column)) {
        const CellCode& near = board.At(n.row, n.column);
        if (IsGoal(near) && near.color0 != color) choices.push_back(near.color0);
    }
    if (choices.empty())
        for (int p : palette)
            if (p != color) choices.push_back(p);
    if (choices.empty()) return (color + 1) % 6;
    return choices[rng.Next() % choices.size()];
}

// A cloud under the board holding up a little island of bubbles of its own: land a shot beside the cloud
// and the island falls.
void AddCloudIsland(Board& board, const std::vector<int>& palette, Rng& rng) {
    int top = board.BottomRow() + 2;
    if (top < 2 || top + 2 >= Height) return;
    int column = rng.Range(2, Width - 3);
    board.At(top, column) = CellCode{true, 4, -1, 0, -1};
    int color = palette[rng.Next() % palette.size()];
    for (const Cell& n : board.Neighbours(top, column))
        if (n.row >= top && !board.Has(n.row, n.column)) board.At(n.row, n.column) = CellCode{true, -1, -1, color, -1};
}

void PlaceKind(Board& board, KindId id, bool intro, int rows, int difficulty, const std::vector<int>& palette,
               Rng& rng) {
    const Kind& kind = KindOf(id);
    Placement placement = PlacementOf(id);
    int count = intro ? placement.intro : rng.Range(placement.low, placement.high);
    if (id == KindId::Cloud && (intro || rng.Chance(0.5))) {
        AddCloudIsland(board, palette, rng);
        count = std::max(1, count - 1);
    }
    int fromRow = std::max(kind.isBase && id != KindId::Duet ? 1 : 0,
                           static_cast<int>(std::floor(rows * placement.fromRow)));
    std::vector<Cell> cells = PlainCells(board, fromRow, rng);
    int bottom = board.BottomRow();
    for (const Cell& c : cells) {
        if (count == 0) break;
        CellCode& cell = board.At(c.row, c.column);
        if (!IsPlain(cell)) continue;
        switch (id) {
            case KindId::BlackHole:
                // Not in the bottom row (every shot beside it would vanish) and never two side by side.
                if (c.row >= bottom || c.row >= rows - 1 || NextToBase(board, c, 3)) continue;
                cell = CellCode{true, 3, -1, 0, -1};
                break;
            case KindId::Stone:
            case KindId::Iron:
            case KindId::Cloud:
                cell = CellCode{true, kind.number, -1, 0, -1};
                break;
            case KindId::Duet:
                cell.baseKind = 2;
                cell.color1 = SecondColor(board, c, palette, rng);
                break;
            case KindId::Counter: {
                // The counter shows overlay - 4; at 1 the bubble turns to iron at the turn end.
                int shown = intro ? 9 : rng.Range(difficulty >= 2 ? 5 : 6, 9);
                cell.overlayKind = 4 + shown;
                break;
            }
            default:
                cell.overlayKind = kind.number;
                break;
        }
        --count;
    }
}

// The kinds a level shows besides a new one: the newest kinds come back more often.
std::vector<KindId> FeaturedKinds(int level, int difficulty, const std::vector<KindId>& known, Rng& rng) {
    std::vector<KindId> out;
    if (known.empty()) return out;
    int wanted = level < 20 ? (rng.Chance(0.7) ? 1 : 0) : level < 60 ? rng.Range(1, 2) : rng.Range(1, 3);
    wanted = std::min<int>(wanted + (difficulty > 0 ? 1 : 0), static_cast<int>(known.size()));
    std::vector<KindId> pool = known;
    // The two newest kinds enter the draw three times.
    for (std::size_t i = known.size() >= 2 ? known.size() - 2 : 0; i < known.size(); ++i) {
        pool.push_back(known[i]);
        pool.push_back(known[i]);
    }
    while (static_cast<int>(out.size()) < wanted) {
        KindId pick = pool[rng.Next() % pool.size()];
        if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// Pixel-art pictures, 16 columns wide, scaled to the level's width. R red, Y yellow, G green, S sky, B blue,
// P pink, '.' no bubble.
struct Picture {
    const char* name;
    std::vector<std::string_view> rows;
};

const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"heart", {"..RRRR....RRRR..", ".RRRRRR..RRRRRR.", "RRPPRRRRRRRRRRRR", "RRPRRRRRRRRRRRRR",
                   "RRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRR", ".RRRRRRRRRRRRRR.", "..RRRRRRRRRRRR..",
                   "...RRRRRRRRRR...", "....RRRRRRRR....", ".....RRRRRR.....", "......RRRR......",
                   ".......RR......."}},
        {"star", {".......YY.......", ".......YY.......", "......YYYY......", "......YYYY......",
                  "YYYYYYYYYYYYYYYY", ".YYYYYYYYYYYYYY.", "..YYYYYYYYYYYY..", "...YYYYYYYYYY...",
                  "....YYYYYYYY....", "....YYYYYYYY....", "...YYYYYYYYYY...", "...YYYY..YYYY...",
                  "..YYY......YYY..", "..YY........YY.."}},
        {"smiley", {".....YYYYYY.....", "...YYYYYYYYYY...", "..YYYYYYYYYYYY..", ".YYYYYYYYYYYYYY.",
                    ".YYYBBYYYYBBYYY.", "YYYYBBYYYYBBYYYY", "YYYYYYYYYYYYYYYY", "YYYYYYYYYYYYYYYY",
                    "YYRYYYYYYYYYYRYY", ".YYRYYYYYYYYRYY.", ".YYYRRYYYYRRYYY.", "..YYYYRRRRYYYY..",
                    "...YYYYYYYYYY...", ".....YYYYYY....."}},
        {"fish", {"......YY........", ".....YYYY.......", "...SSSSSSSS...S.", "..SSSSSSSSSS.SS.",
                  ".SSBSSSSSSSSSSS.", "SSSSSSSSSSSSSSS.", "SSSSSSSSSSSSSSSS", ".SSSSSSSSSSSSSSS",
                  "..SSSSSSSSSS.SSS", "...SSSSSSSS...SS", ".....YYYY......."}},
        {"flower", {"......PPPP......", "....PPPPPPPP....", "...PPPYYYYPPP...", "...PPYYYYYYPP...",
                    "...PPYYYYYYPP...", "...PPPYYYYPPP...", "....PPPPPPPP....", "......PPPP......",
                    ".......GG.......", "..GGG..GG.......", ".GGGGG.GG..GGG..", "..GGGGGGG.GGGGG.",
                    ".......GGGGGGG..", ".......GG......."}},
        {"cat face", {".YY..........YY.", ".YYY........YYY.", ".YYYY......YYYY.", ".YYYYYYYYYYYYYY.",
                      "YYYYYYYYYYYYYYYY", "YYYGGYYYYYYGGYYY", "YYYGGYYYYYYGGYYY", "YYYYYYYYYYYYYYYY",
                      "YYYYYYYPPYYYYYYY", "SSYYYYYYYYYYYYSS", "YYSSYYRYYRYYSSYY", ".YYYYYYRRYYYYYY.",
                      "..YYYYYYYYYYYY..", "....YYYYYYYY...."}},
        {"mushroom", {".....RRRRRR.....", "...RRRRRRRRRR...", "..RRYYRRRRYYRR..", ".RRRYYRRRRYYRRR.",
                      ".RRRRRRRRRRRRRR.", "RRYYRRRRRRRRYYRR", "RRYYRRRYYRRRYYRR", "RRRRRRRYYRRRRRRR",
                      "....PPPPPPPP....", "....PPPPPPPP....", "....PPPBBPPP....", "....PPPPPPPP....",
                      ".....PPPPPP....."}},
        {"house", {".......RR.......", "......RRRR......", ".....RRRRRR.....", "....RRRRRRRR....",
                   "...RRRRRRRRRR...", "..RRRRRRRRRRRR..", ".RRRRRRRRRRRRRR.", "..YYYYYYYYYYYY..",
                   "..YSSYYYYYYSSY..", "..YSSYYYYYYSSY..", "..YYYYYBBYYYYY..", "..YYYYYBBYYYYY..",
                   "..YYYYYBBYYYYY..", "..GGGGGGGGGGGG.."}},
        {"tree", {"......GGGG......", "....GGGGGGGG....", "...GGGGGGGGGG...", "..GGGRGGGGGGGG..",
                  "..GGGGGGGGRGGG..", ".GGGGGGGGGGGGGG.", ".GGRGGGGGGGGGGG.", "..GGGGGGGGGRGG..",
                  "...GGGGGGGGGG...", ".....GGGGGG.....", ".......YY.......", ".......YY.......",
                  ".......YY.......", ".....YYYYYY....."}},
        {"apple", {"........GG......", ".......GGGG.....", "........GGG.....", ".......YY.......",
                   "...RRRRYYRRRR...", "..RRRRRRRRRRRR..", ".RRPRRRRRRRRRRR.", ".RPPRRRRRRRRRRR.",
                   ".RRRRRRRRRRRRRR.", ".RRRRRRRRRRRRRR.", "..RRRRRRRRRRRR..", "..RRRRRRRRRRRR..",
                   "...RRRRR.RRRRR.."}},
        {"crown", {".Y.....Y......Y.", ".YY...YYY....YY.", ".YYY.YYYYY..YYY.", ".YYYYYYYYYYYYYY.",
                   ".YYRYYYBYYYRYYY.", ".YYYYYYYYYYYYYY.", ".YYYYYYYYYYYYYY.", ".PPPPPPPPPPPPPP."}},
        {"sailboat", {".......R........", ".......RR.......", ".......RRR......", ".......RRRR.....",
                      ".......RRRRR....", ".......RRRRRR...", ".......YY.......", "..YYYYYYYYYYYY..",
                      "...YYYYYYYYYY...", "....YYYYYYYY....", "SSSSSSSSSSSSSSSS", ".SSSS.SSSS.SSSS."}},
        {"umbrella", {".......PP.......", "....PPPPPPPP....", "..PPPPPPPPPPPP..", ".PPPPPPPPPPPPPP.",
                      "PPSSPPSSPPSSPPSS", ".......YY.......", ".......YY.......", ".......YY.......",
                      ".......YY.......", ".......YY..YY...", "........YYYY...."}},
        {"ice cream", {".....PPPPPP.....", "....PPPPPPPP....", "...PPPSPPPPPP...", "...PPPPPPPSPP...",
                       "..SSSSSSSSSSSS..", "...SSSSSSSSSS...", "...YYYYYYYYYY...", "....YRYYYYRY....",
                       "....YYYYYYYY....", ".....YYRYYY.....", ".....YYYYYY.....", "......YYYY......",
                       ".......YY......."}},
        {"cherries", {".........GGG....", "........GG.G....", ".......GG..GG...", "......GG....GG..",
                      ".....GG......GG.", "..RRRRRR..RRRRRR", ".RRRRRRR.RRRRRRR", ".RPRRRRR.RPRRRRR",
                      ".RRRRRRR.RRRRRRR", "..RRRRR...RRRRR."}},
        {"butterfly", {".PP..........PP.", "PPPP...BB...PPPP", "PPSPP..BB..PPSPP", "PPPPPP.BB.PPPPPP",
                       ".PPPPPPBBPPPPPP.", "..PPPPPBBPPPPP..", "...PPPPBBPPPP...", "..YYYYYBBYYYYY..",
                       ".YYRYYYBBYYYRYY.", ".YYYYY.BB.YYYYY.", "..YYY..BB..YYY.."}},
        {"ghost", {".....SSSSSS.....", "...SSSSSSSSSS...", "..SSSSSSSSSSSS..", ".SSSBBSSSSBBSSS.",
                   ".SSSBBSSSSBBSSS.", ".SSSSSSSSSSSSSS.", ".SSSSSSPPSSSSSS.", ".SSSSSSPPSSSSSS.",
                   ".SSSSSSSSSSSSSS.", ".SSSSSSSSSSSSSS.", ".SS.SSS..SSS.SS.", ".S...S....S...S."}},
        {"moon", {"....YYYYY.......", "..YYYYYY........", ".YYYYY.......P..", ".YYYY.......PPP.",
                  "YYYY.........P..", "YYYY............", "YYYY.....P......", "YYYYY...PPP.....",
                  ".YYYYY...P......", ".YYYYYYY....YY..", "..YYYYYYYYYYY...", "....YYYYYYY....."}},
        {"sun", {"Y......Y.......Y", ".Y.....Y......Y.", "..Y..RRRRRR..Y..", "....RRRRRRRR....",
                 "...RRRYYYYRRR...", "YY.RRYYYYYYRR.YY", "...RRYYYYYYRR...", "...RRRYYYYRRR...",
                 "....RRRRRRRR....", "..Y..RRRRRR..Y..", ".Y.....Y......Y.", "Y......Y.......Y"}},
        {"car", {".....RRRRRR.....", "....RRSSSSRR....", "...RRSSSSSSRR...", ".RRRRRRRRRRRRRR.",
                 "RRRRRRRRRRRRRRRY", "RRRRRRRRRRRRRRRR", "..BBB......BBB..", ".BBSBB....BBSBB.",
                 "..BBB......BBB.."}},
        {"rocket", {".......RR.......", "......RRRR......", "......SSSS......", "......SBBS......",
                    "......SSSS......", "......SSSS......", ".....SSSSSS.....", "....RSSSSSSR....",
                    "...RRSSSSSSRR...", "...RR.YYYY.RR...", ".......YY.......", "......Y..Y......"}},
        {"duck", {".....YYYY.......", "....YYYYYY......", "....YYBYYYRR....", "....YYYYYYRRR...",
                  ".....YYYYY......", ".YY...YYYY......", ".YYYYYYYYYYYY...", ".YYYYYYYYYYYYY..",
                  "..YYYYYYYYYYYY..", "...YYYYYYYYYY...", "SSSSSSSSSSSSSSSS"}},
        {"tulip", {"....R...R...R...", "....RR.RRR.RR...", "....RRRRRRRRR...", "....RRRRRRRRR...",
                   ".....RRRRRRR....", "......RRRRR.....", "........G.......", "...GG...G...GG..",
                   "....GGG.G.GGG...", "......GGGGG.....", "........G......."}},
        {"balloons", {".RRRR...YYYY....", "RRRRRR.YYYYYY...", "RPRRRR.YSYYYY...", "RRRRRR.YYYYYY...",
                      ".RRRR...YYYY....", "..RR.....YY.....", "...G.....G......", "....G...G.......",
                      ".....G.G........", "......G........."}},
        {"key", {"....YYYY........", "...YYYYYY.......", "..YYY..YYY......", "..YY....YY......",
                 "..YYY..YYY......", "...YYYYYY.......", "....YYYY........", ".....YY.........",
                 ".....YY.........", ".....YYYY.......", ".....YY.........", ".....YYYYY......",
                 ".....YY........."}},
        {"bell", {".......YY.......", "......YYYY......", "....YYYYYYYY....", "...YYYYYYYYYY...",
                  "...YYSYYYYYYY...", "...YYSYYYYYYY...", "..YYYYYYYYYYYY..", "..YYYYYYYYYYYY..",
                  ".YYYYYYYYYYYYYY.", "RRRRRRRRRRRRRRRR", ".......YY......."}},
        {"leaf", {"..............GG", "...........GGGG.", "........GGGGGGG.", ".....GGGGGGGGGG.",
                  "...GGGGYGGGGGGG.", "..GGGGGGYGGGGGG.", ".GGGGGGGGYGGGG..", ".GGGGGGGGGYGG...",
                  "GGGGGGGGGGGY....", ".GGGGGGGGG..Y...", "..GGGGGG.....Y.."}},
        {"frog", {"..GGG......GGG..", ".GSSBG....GSSBG.", ".GSSBGGGGGGSSBG.", ".GGGGGGGGGGGGGG.",
                  "GGGGGGGGGGGGGGGG", "GGRRRRRRRRRRRRGG", "GGGRRRRRRRRRRGGG", ".GGGGGGGGGGGGGG.",
                  "..GGGGGGGGGGGG..", ".GG..........GG."}},
        {"owl", {".BB..........BB.", ".BBB........BBB.", ".BBBBBBBBBBBBBB.", "BBSSSBBBBBBSSSBB",
                 "BSSYSSBBBBSSYSSB", "BBSSSBBYYBBSSSBB", "BBBBBBBYYBBBBBBB", "BBPPPPPPPPPPPPBB",
                 "BBPPBPPPPPPBPPBB", ".BPPPPPBPPPPPPB.", ".BBPPPPPPPPPPBB.", "..BBBBBBBBBBBB..",
                 "....YY....YY...."}},
        {"gem", {"...SSSSSSSSSS...", "..SSBSSSSSSBSS..", ".SSSSBSSSSBSSSS.", "SSSSSSBBBBSSSSSS",
                 ".SSSSSSSSSSSSSS.", "..SSSSSSSSSSSS..", "...SSSSSSSSSS...", "....SSSSSSSS....",
                 ".....SSSSSS.....", "......SSSS......", ".......SS......."}},
        {"cupcake", {".......RR.......", "......PPPP......", "....PPPPPPPP....", "...PPYPPPPSPP...",
                     "..PPPPPPYPPPPP..", "..PPSPPPPPPYPP..", ".PPPPPPPPPPPPPP.", "..YBYBYBYBYBYB..",
                     "..YBYBYBYBYBYB..", "...YBYBYBYBYB...", "...YBYBYBYBYB...", "....YBYBYBYB...."}},
        {"rainbow", {"....RRRRRRRR....", "..RRRRRRRRRRRR..", ".RRYYYYYYYYYYRR.", "RRYYYYYYYYYYYYRR",
                     "RYYGGGGGGGGGGYYR", "RYGGGGGGGGGGGGYR", "RYGGSSSSSSSSGGYR", "RYGSSS....SSSGYR",
                     "RYGSS......SSGYR", "RYGS........SGYR", "RYGS........SGYR"}},
        {"strawberry", {".....GGGGGG.....", "...GGGGGGGGGG...", "..RRRGGRRGGRRR..", ".RRRRRRRRRRRRRR.",
                        ".RRYRRRRRRYRRRR.", ".RRRRRRYRRRRRRR.", "..RRRYRRRRRRYR..", "..RRRRRRRYRRRR..",
                        "...RRYRRRRRRR...", "....RRRRRYRR....", ".....RRRRRR.....", ".......RR......."}},
        {"watermelon", {"GGGGGGGGGGGGGGGG", ".YYYYYYYYYYYYYY.", "..RRRRRRRRRRRR..", "..RRBRRRRRRBRR..",
                        "...RRRRBRRRRR...", "....RRRRRRRR....", ".....RBRRRR.....", "......RRRR......",
                        ".......RR......."}},
        {"music note", {".....BBBBBBBBBBB", ".....BBBBBBBBBBB", ".....BB.......BB", ".....BB.......BB",
                        ".....BB.......BB", ".....BB.......BB", ".....BB.......BB", "..BBBBB....BBBBB",
                        ".BBBBBB...BBBBBB", ".BBBBBB...BBBBBB", "..BBBB.....BBBB."}},
    };
    return pictures;
}

int ColorOfLetter(char letter) {
    switch (letter) {
        case 'R': return 0;
        case 'Y': return 1;
        case 'G': return 2;
        case 'S': return 3;
        case 'B': return 4;
        case 'P': return 5;
        default: return -1;
    }
}

// The colour that stripes an area of `color`: a neighbour on the colour wheel, so the area keeps its hue.
int StripeColor(int color) {
    static constexpr std::array<int, 6> Partner = {5, 2, 1, 4, 3, 0};  // red-pink, yellow-green, sky-blue
    return Partner[color];
}

// A large area of one colour would pop whole at the first shot that touches it. Thin diagonal stripes of a
// neighbouring colour cut it into bands a few cells wide, which the player pops one by one; small details
// (eyes, seeds, windows) keep their colour.
void StripeLargeAreas(Board& board) {
    constexpr int LargeArea = 30;
    constexpr int Period = 4;
    const int width = board.Width();
    std::vector<int> area(static_cast<std::size_t>(width) * Height, -1);
    std::vector<int> sizes;
    for (int row = 0; row < Height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (!board.Has(row, column) || area[row * width + column] >= 0) continue;
            const int id = static_cast<int>(sizes.size());
            const int color = board.At(row, column).color0;
            std::vector<Cell> open = {{row, column}};
            area[row * width + column] = id;
            int size = 0;
            while (!open.empty()) {
                Cell c = open.back();
                open.pop_back();
                ++size;
                for (const Cell& n : board.Neighbours(c.row, c.column)) {
                    int ni = n.row * width + n.column;
                    if (area[ni] < 0 && board.Has(n.row, n.column) && board.At(n.row, n.column).color0 == color) {
                        area[ni] = id;
                        open.push_back(n);
                    }
                }
            }
            sizes.push_back(size);
        }
    }
    for (int row = 0; row < Height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int id = area[row * width + column];
            if (id < 0 || sizes[id] < LargeArea) continue;
            // Cells with the same (2 * column + odd - row) / 2 lie on one down-right diagonal of the hex grid;
            // a line of them separates the cells on its two sides.
            const int diagonal = (2 * column + row % 2 - row) / 2;
            if (((diagonal % Period) + Period) % Period == 0) {
                CellCode& cell = board.At(row, column);
                cell.color0 = StripeColor(cell.color0);
            }
        }
    }
}

// The picture scaled to `width` columns (nearest pixel), hanging from the roof.
Board PaintPicture(const Picture& picture, int width) {
    Board board(width);
    const int pictureWidth = static_cast<int>(picture.rows[0].size());
    const int pictureHeight = static_cast<int>(picture.rows.size());
    // Rows are 0.866 apart, so the picture comes out a little flatter than drawn; it keeps free rows below
    // it inside the square that the camera shows.
    int rows = std::clamp(static_cast<int>(std::lround(pictureHeight * width * 0.95 / pictureWidth)), 1,
                          std::min(width, Height));
    for (int row = 0; row < rows; ++row) {
        int sourceRow = row * pictureHeight / rows;
        for (int column = 0; column < width; ++column) {
            int color = ColorOfLetter(picture.rows[sourceRow][column * pictureWidth / width]);
            if (color >= 0) board.At(row, column) = CellCode{true, -1, -1, color, -1};
        }
    }
    StripeLargeAreas(board);
    board.LinkLoose();
    return board;
}

int PixelWidth(int level) {
    int count = PixelLevelCount();
    int ordinal = PixelOrdinal(level);
    return 12 + static_cast<int>(std::lround(52.0 * ordinal / std::max(1, count - 1)));
}

// ---------------------------------------------------------------------------------------------------------
// The level's numbers.

int RoundTo100(double value) { return std::max(100, static_cast<int>(std::lround(value / 100.0)) * 100); }

// The numbers come from a good player's play of the board (LevelPlaySimulation), with colours drawn from
// several seeds: the shots are what the slowest of those plays needed, with a slack that shrinks as the
// level gets harder; the stars ask for about a third, two thirds and nine tenths of the lowest score those
// plays made with the level's shots.
constexpr int PlayCount = 32;
constexpr int PlayShotLimit = 600;

uint64_t PlaySeed(int level, int play) { return Seed + static_cast<uint64_t>(level) * 1000 + static_cast<uint64_t>(play); }

struct Numbers {
    bool clearable = false;
    int shots = 0;
    std::array<int, 3> stars{};
    int starMax = 0;
};

Numbers PlayNumbers(LevelData& data, int level, int difficulty, bool pixel) {
    Numbers numbers;
    int needed = 0;
    int goals = 0;
    for (const CellCode& cell : data.cells) goals += cell.bubbleOn && (cell.baseKind == -1 || cell.baseKind == 2) ? 1 : 0;
    // A board on which some games drag on (webs and ice that outgrow the player) is a board of luck, not
    // of aim: it is made again.
    const int longestFairGame = goals * 3 / 4 + 15;
    std::vector<int> games;
    for (int play = 0; play < PlayCount; ++play) {
        data.bubbleCount = PlayShotLimit;
        SimulatedPlay result = LevelPlaySimulation::Play(data, PlaySeed(level, play));
        if (!result.cleared || result.shotsUsed > longestFairGame) return numbers;
        games.push_back(result.shotsUsed);
        needed = std::max(needed, result.shotsUsed);
    }
    std::sort(games.begin(), games.end());
    if (needed > 2 * games[games.size() / 2] + 10) return numbers;  // the colours decide more than the aim
    static constexpr std::array<double, 4> Slack = {1.3, 1.2, 1.15, 1.1};
    const int margin = pixel ? 5 : level <= 10 ? 6 : 4 - std::min(difficulty, 2);
    numbers.shots = static_cast<int>(std::ceil(needed * Slack[difficulty])) + margin;
    data.bubbleCount = numbers.shots;
    int lowest = 0, highest = 0;
    for (int play = 0; play < PlayCount; ++play) {
        SimulatedPlay result = LevelPlaySimulation::Play(data, PlaySeed(level, play));
        if (!result.cleared) return numbers;
        lowest = play == 0 ? result.score : std::min(lowest, result.score);
        highest = std::max(highest, result.score);
    }
    numbers.stars[0] = RoundTo100(0.35 * lowest);
    numbers.stars[1] = std::max(numbers.stars[0] + 100, RoundTo100(0.65 * lowest));
    numbers.stars[2] = std::max(numbers.stars[1] + 100, static_cast<int>(0.9 * lowest) / 100 * 100);
    numbers.starMax = std::max(numbers.stars[2] + 100, RoundTo100(1.1 * highest));
    numbers.clearable = true;
    return numbers;
}

// The first shots: colours of bubbles in the lowest row, so that the opening shots can pop something.
std::vector<int> LaunchColors(const Board& board, int count) {
    std::vector<int> colors;
    int bottom = board.BottomRow();
    for (int row = bottom; row >= 0 && static_cast<int>(colors.size()) < count; --row) {
        for (int column = 0; column < board.Width() && static_cast<int>(colors.size()) < count; ++column) {
            const CellCode& cell = board.At(row, column);
            if (!IsPlain(cell)) continue;
            if (colors.empty() || colors.back() != cell.color0) colors.push_back(cell.color0);
        }
    }
    return colors;
}

std::string RateText(double rate) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", rate);
    std::string out = text;
    while (out.size() > 1 && out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

// ---------------------------------------------------------------------------------------------------------
struct GeneratedLevel {
    LevelData data;
    int introKind = -1;  // index into KindOrder
    std::string picture;
    int attempts = 0;    // boards made until one could be cleared
};

constexpr int MaxAttempts = 40;

// One board of the level; `attempt` varies the layout when an earlier board could not be cleared.
Board MakeBoard(int level, int attempt, const GeneratedLevel& out, const std::vector<KindId>& known, double matchRate) {
    Rng rng(Seed ^ (static_cast<uint64_t>(level) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(attempt) << 48));
    const int difficulty = Difficulty(level);
    if (IsPixelLevel(level)) return PaintPicture(Pictures()[PixelOrdinal(level) % Pictures().size()], PixelWidth(level));
    Board board(Width);
    int rows = RowCount(level, difficulty, rng);
    Shape shape = level <= 3    ? Shape::Full
                  : level <= 12 ? std::array{Shape::Full, Shape::Funnel, Shape::Wave}[rng.Range(0, 2)]
                                : AllShapes[rng.Range(0, static_cast<int>(AllShapes.size()) - 1)];
    int phase = rng.Range(0, 7);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < Width; ++column)
            if (InShape(shape, row, column, rows, phase)) board.At(row, column) = CellCode{true, -1, -1, 0, -1};
    board.RemoveLoose();
    std::vector<int> palette = Palette(ColorCount(level, difficulty), rng);
    PaintColors(board, palette, matchRate, rng);
    if (out.introKind >= 0) {
        PlaceKind(board, KindOrder[out.introKind].id, true, rows, difficulty, palette, rng);
    } else {
        std::vector<KindId> featured = FeaturedKinds(level, difficulty, known, rng);
        // Boards that keep ending stuck get fewer kinds at once.
        if (attempt >= MaxAttempts / 2 && featured.size() > 1) featured = {featured.front()};
        for (KindId id : featured) PlaceKind(board, id, false, rows, difficulty, palette, rng);
    }
    board.RemoveLoose();
    return board;
}

bool MakeLevel(int level, const std::vector<int>& intros, GeneratedLevel& out) {
    LevelData& data = out.data;
    const int difficulty = Difficulty(level);
    const bool pixel = IsPixelLevel(level);

    // The kinds the player has met before this level, and the one this level brings.
    std::vector<KindId> known;
    for (std::size_t k = 0; k < intros.size(); ++k) {
        if (intros[k] < level) known.push_back(KindOrder[k].id);
        if (intros[k] == level) out.introKind = static_cast<int>(k);
    }
    if (pixel) out.picture = Pictures()[PixelOrdinal(level) % Pictures().size()].name;
    const double matchRate = pixel ? 1.0 : MatchRate(level, difficulty);

    data.level = level;
    data.gridY = Height;
    data.hasGridSize = true;
    data.levelDifficulty = difficulty;
    Reward reward = RewardFor(level, difficulty);
    data.rewardCoin = reward.coin;
    data.rewardItem = reward.item;
    data.item = ItemFlags(level);
    data.groupColor = (level - 1) / 20 + 1;  // the stage: twenty levels each
    data.matchRate = RateText(matchRate);
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        Board board = MakeBoard(level, attempt, out, known, matchRate);
        data.cells = board.Cells();
        data.gridX = board.Width();
        data.launchColors = LaunchColors(board, level <= 3 ? 4 : 2);
        Numbers numbers = PlayNumbers(data, level, difficulty, pixel);
        if (!numbers.clearable) continue;
        data.bubbleCount = numbers.shots;
        data.starScore = numbers.stars;
        data.starMax = numbers.starMax;
        out.attempts = attempt + 1;
        return true;
    }
    std::fprintf(stderr, "level %d: no board of %d could be cleared\n", level, MaxAttempts);
    return false;
}

int Usage() {
    std::fputs(
        "usage: generatelevels RESOURCES_FOLDER\n"
        "  Writes the shipped level set (LevelData_1.csv ... and its LevelSummary) into\n"
        "  RESOURCES_FOLDER/LevelData and into its test-group folders A, B and C.\n"
        "  Run from the repository root: build/generatelevels Resources\n",
        stderr);
    return 2;
}

// Removes level files past the set's end, which would make the game count levels that are not there.
void RemoveStaleLevels(const std::string& folder) {
    for (const std::string& name : engine::Files::ListFiles(folder)) {
        int level = 0;
        if (LevelData::LevelFromFileName(name, level) && (level < 1 || level > LevelCount))
            engine::Files::Delete(engine::Files::JoinPath(folder, name));
    }
}

bool WriteSet(const std::string& resources, const std::string& subFolder, const std::vector<GeneratedLevel>& levels) {
    std::string folder = engine::Files::JoinPath(engine::Files::JoinPath(resources, "LevelData"), subFolder);
    if (!engine::Files::CreateDirectories(folder)) {
        std::fprintf(stderr, "cannot create %s\n", folder.c_str());
        return false;
    }
    RemoveStaleLevels(folder);
    for (const GeneratedLevel& level : levels) {
        std::string path = engine::Files::JoinPath(folder, LevelData::FileName(level.data.level) + ".csv");
        std::string error;
        if (!LevelFileWriter::Write(path, level.data, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return false;
        }
    }
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(resources, subFolder, false, LevelCount);
    if (!report.ok) {
        std::fprintf(stderr, "summary of %s: %s\n", folder.c_str(), report.error.c_str());
        return false;
    }
    std::printf("%s: %d levels, summary %s lists %d\n", folder.c_str(), LevelCount, report.name.c_str(),
                report.written);
    return true;
}

void PrintPlan(const std::vector<GeneratedLevel>& levels) {
    for (const GeneratedLevel& level : levels) {
        if (level.introKind >= 0)
            std::printf("level %3d introduces %s\n", level.data.level, KindOrder[level.introKind].name);
        if (!level.picture.empty())
            std::printf("level %3d is the picture \"%s\", %d columns\n", level.data.level, level.picture.c_str(),
                        level.data.gridX);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string_view(argv[1]).starts_with("-")) return Usage();
    const std::string resources = argv[1];
    if (!engine::Files::IsDirectory(resources)) {
        std::fprintf(stderr, "generatelevels: %s is not a folder\n", resources.c_str());
        return 2;
    }
    std::vector<int> intros = IntroLevels();
    std::vector<GeneratedLevel> levels;
    for (int level = 1; level <= LevelCount; ++level) {
        GeneratedLevel generated;
        if (!MakeLevel(level, intros, generated)) return 1;
        levels.push_back(std::move(generated));
    }
    PrintPlan(levels);
    // With the group test off the game reads "LevelData"; with it on "LevelData/A", "B" or "C".
    for (const char* subFolder : {"", "A", "B", "C"})
        if (!WriteSet(resources, subFolder, levels)) return 1;
    return 0;
}
