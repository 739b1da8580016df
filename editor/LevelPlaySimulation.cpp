/*
 * Plays a level with a greedy player to find out whether it gets cleared and with what score.
 * Board copies the level into flat cells; each turn Shoot rates the landing cells for the two
 * colours in hand, Apply carries out the best shot, and TurnEnd moves the board's own pieces.
 * Rating and doing share Evaluate, which only reports, while Apply changes cells, score, combo and
 * gauges. The loop stops when no goal is left, the shots run out or no cell can be reached.
 */
#include "editor/LevelPlaySimulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "editor/LevelRandom.h"
#include "game/BubbleTypes.h"
#include "game/CellStore.h"

namespace {

constexpr int kNone = -1;
constexpr int kStone = 0, kIron = 1, kDuet = 2, kBlackHole = 3, kCloud = 4;
// An overlay code, unlike kCloud above, which is a base code with the same number; the two belong
// to different fields.
constexpr int kIce = 4;
constexpr int kCurtain = 23, kMask = 24, kMorph = 25;
constexpr int kMaskDone = 9;

// One cell of the board. A default Bubble is an empty cell, which is how cells are cleared; a
// plain coloured bubble has base kNone, and a second colour in c1 belongs to duets.
struct Bubble {
    bool on = false;
    int base = kNone;
    int overlay = kNone;
    int c0 = 0;
    int c1 = kNone;
    int count = kNone;  // curtain 0 closed / 1 open, mask 0, 1, 2, 9
};

// Goals are the coloured bubbles, plain or duet, whatever overlay they wear. Stones, irons, black
// holes and clouds may stay on a cleared board.
bool IsGoal(const Bubble& b) { return b.on && (b.base == kNone || b.base == kDuet); }

// The overlay a hit leaves on a bubble that stays, or -2 when the hit pops the bubble.
int PeeledOverlay(int overlay) {
    switch (overlay) {
        case 0: case 3: case 4: return kNone;  // chain, web, ice
        case 1: case 19: case 21: return 0;    // chain lock, web chain, ice chain -> chain
        case 15: case 17: case 18: return 2;   // chain glue, ice glue, web glue -> glue
        case 16: return 15;                    // chain lock glue -> chain glue
        case 20: case 22: return 1;            // web chain lock, ice chain lock -> chain lock
        // Takes in kNone as well, so a bare bubble pops at once. A web chain takes three hits: 19
        // becomes 0, 0 becomes kNone, and the third hit pops it.
        default: return -2;
    }
}

// One move's outcome on the present board.
struct Outcome {
    int goalsRemoved = 0;
    int peels = 0;
    int masksHit = 0;
    int cloudsPopped = 0;
    int build = 0;  // same-coloured bubbles the placed bubble touches when it pops nothing
    bool swallowed = false;
    bool groupPopped = false;  // the shot made a group of three or more
    bool placed = false;       // the shot stays on the board
    // Weights for choosing a shot, not the game's score: two goals popped and one bubble peeled
    // make 230. A swallowed shot is worth less than one that does nothing (0), but more than
    // Shoot's starting -2, so it is still taken when there is no other.
    int Value() const {
        if (swallowed) return -1;
        return goalsRemoved * 100 + peels * 30 + masksHit * 20 + cloudsPopped * 20 + build * 5;
    }
};

class Board {
public:
    Board(const LevelData& level, uint64_t seed) : width(level.gridX), height(level.gridY), rng(seed) {
        const int count = width * height;
        cells.resize(count);
        for (int i = 0; i < count && i < static_cast<int>(level.cells.size()); ++i) {
            const CellCode& code = level.cells[i];
            Bubble& b = cells[i];
            b.on = code.bubbleOn;
            if (!b.on) continue;
            b.base = code.baseKind;
            b.overlay = code.overlayKind;
            b.c0 = (b.base == kNone || b.base == kDuet) ? code.color0 : kNone;
            b.c1 = b.base == kDuet ? code.color1 : kNone;
            b.count = (b.overlay == kCurtain || b.overlay == kMask) ? 0 : kNone;
        }
        neighbours.resize(count);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto steps = CellStore::NeighbourSteps(y);
                for (int k = 0; k < 6; ++k) {
                    int ny = y + steps[k].first, nx = x + steps[k].second;
                    // Off-board neighbours stay as -1 instead of being left out, because the slot
                    // matters: LandingCells reads 0 and 1 as the cells beside and 2 and 3 as the
                    // cells below.
                    neighbours[y * width + x][k] = (ny >= 0 && ny < height && nx >= 0 && nx < width) ? ny * width + nx : -1;
                }
            }
        }
        stamp.assign(count, 0);
        overlayBefore.assign(count, kNone);
        reached.assign(count, 0);
    }

    // All random colours come from one generator, so a draw added or moved here changes the
    // colours that follow for the same seed.
    SimulatedPlay Play(const LevelData& level, int shotLimit) {
        SimulatedPlay play;
        std::vector<int> launch = level.launchColors;
        int current = !launch.empty() ? launch[0] : RandomPoolColor(kNone);
        int next = launch.size() > 1 ? launch[1] : RandomPoolColor(kNone);
        int lastShot = kNone;
        for (int shot = 0; shot < shotLimit; ++shot) {
            if (GoalCount() == 0) break;
            // A colour may have left the board since it was queued. Such a bubble is redrawn
            // before the shot, even if the level's launch list named it.
            current = InPool(current) ? current : RandomPoolColor(kNone);
            next = InPool(next) ? next : RandomPoolColor(kNone);
            int colorUsed = current;
            if (!Shoot(current, next, colorUsed)) break;  // nowhere to land
            ++play.shotsUsed;
            TurnEnd();
            // The queue advances: the next bubble becomes current, a new one comes from the start colours
            // or from the colours on the board (three of a colour in a row avoided).
            const int s = play.shotsUsed;
            if (colorUsed == current) current = next;
            // else the player swapped: the former current bubble is now current again after the shot
            if (static_cast<int>(launch.size()) > s + 1) {
                // After s shots the waiting bubble is launch[s + 1]: a list of four supplies
                // launch[2] and launch[3] after the first two shots, then random colours take
                // over.
                next = launch[s + 1];
            } else {
                next = RandomPoolColor(kNone);
                // One redraw is enough, as RandomPoolColor leaves out the given colour whenever
                // another is in the pool.
                if (next == current && current == colorUsed && lastShot == colorUsed) next = RandomPoolColor(current);
            }
            lastShot = colorUsed;
        }
        play.goalsLeft = GoalCount();
        play.cleared = play.goalsLeft == 0;
        if (play.cleared) {
            // The clear: the rest drops, full gauges pay 1000 each, every shot left is a 500-point bonus bubble.
            for (const Bubble& b : cells) score += b.on ? 100 : 0;
            score += (bombGauge >= 1 ? 1000 : 0) + (laserGauge >= 1 ? 1000 : 0);
            // Counts from the level's own bubbleCount, not from shotLimit: 30 bubbles and 24 shots
            // used give 3000. A larger shotLimit can use up more than bubbleCount, and max then
            // holds the bonus at 0.
            score += std::max(0, level.bubbleCount - play.shotsUsed) * 500;
        }
        play.score = score;
        return play;
    }

private:
    int GoalCount() const {
        int n = 0;
        for (const Bubble& b : cells) n += IsGoal(b) ? 1 : 0;
        return n;
    }

    bool HasColor(const Bubble& b, int color) const {
        if (!b.on || (b.base != kNone && b.base != kDuet)) return false;
        if (b.overlay == kCurtain && b.count == 0) return false;  // a closed curtain matches nothing
        return b.c0 == color || b.c1 == color;
    }

    std::vector<int> Pool() const {
        std::vector<int> pool;
        for (const Bubble& b : cells) {
            if (!IsGoal(b)) continue;
            // Each colour enters once, so a draw does not favour colours with many bubbles. The
            // first colour under a mask does not count.
            if (b.overlay != kMask && b.c0 >= 0 && std::find(pool.begin(), pool.end(), b.c0) == pool.end()) pool.push_back(b.c0);
            if (b.c1 >= 0 && std::find(pool.begin(), pool.end(), b.c1) == pool.end()) pool.push_back(b.c1);
        }
        return pool;
    }
    bool InPool(int color) const {
        std::vector<int> pool = Pool();
        return std::find(pool.begin(), pool.end(), color) != pool.end();
    }
    int RandomPoolColor(int except) {
        std::vector<int> pool = Pool();
        // With no colour in the pool, as on a cleared board, the answer is 0 and no random number
        // is drawn.
        if (pool.empty()) return 0;
        // The colours are distinct, so erasing one of at least two leaves something to draw; a
        // pool of one ignores `except`.
        if (except >= 0 && pool.size() >= 2) pool.erase(std::remove(pool.begin(), pool.end(), except), pool.end());
        return pool[rng.Below(static_cast<int>(pool.size()))];
    }

    bool Adjacent(int i, auto test) const {
        for (int n : neighbours[i])
            if (n >= 0 && test(cells[n])) return true;
        return false;
    }

    // Empty cells that a straight shot from below reaches and where it comes to rest.
    std::vector<int> LandingCells() const {
        const int count = width * height;
        std::vector<char> touching(count, 0), open(count, 0);
        // A shot stops where it touches a bubble, so openness spreads only through empty cells
        // that touch none. Rows are taken from the bottom up because each one looks at the
        // finished row below.
        for (int i = 0; i < count; ++i) touching[i] = Adjacent(i, [](const Bubble& b) { return b.on; });
        for (int y = height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) {
                int i = y * width + x;
                if (cells[i].on || touching[i]) continue;
                const auto& nb = neighbours[i];
                open[i] = y == height - 1 || (nb[2] >= 0 && open[nb[2]]) || (nb[3] >= 0 && open[nb[3]]);
            }
            // Openness also travels sideways; one sweep in each direction carries it along the row
            // past any number of cells.
            for (int pass = 0; pass < 2; ++pass) {
                for (int k = 0; k < width; ++k) {
                    int x = pass == 0 ? k : width - 1 - k;
                    int i = y * width + x;
                    if (cells[i].on || touching[i] || open[i]) continue;
                    const auto& nb = neighbours[i];
                    open[i] = (nb[0] >= 0 && open[nb[0]]) || (nb[1] >= 0 && open[nb[1]]);
                }
            }
        }
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            // A shot rests only beside a bubble or in the roof row (i < width). Bottom-row cells
            // then count as reached, the others need an open cell beside or below them.
            if (cells[i].on || (!touching[i] && i >= width)) continue;
            const auto& nb = neighbours[i];
            bool reachable = i / width == height - 1;
            for (int k : {0, 1, 2, 3})
                if (nb[k] >= 0 && open[nb[k]]) reachable = true;
            if (reachable) out.push_back(i);
        }
        return out;
    }

    // Same-coloured groups of one colour: component number per cell (-1 outside) and their sizes.
    void Components(int color, std::vector<int>& component, std::vector<int>& sizes) const {
        const int count = width * height;
        // The component number doubles as the visited mark. It is set when a cell is pushed, so no
        // cell is counted twice.
        component.assign(count, -1);
        sizes.clear();
        std::vector<int> open;
        for (int i = 0; i < count; ++i) {
            if (component[i] >= 0 || !HasColor(cells[i], color)) continue;
            const int id = static_cast<int>(sizes.size());
            sizes.push_back(0);
            component[i] = id;
            open.push_back(i);
            while (!open.empty()) {
                int c = open.back();
                open.pop_back();
                ++sizes[id];
                for (int n : neighbours[c])
                    if (n >= 0 && component[n] < 0 && HasColor(cells[n], color)) {
                        component[n] = id;
                        open.push_back(n);
                    }
            }
        }
    }

    // The hits of a pop of `color` at `land` joining `groups`: popped and peeled cells.
    void GroupCells(int land, int color, std::vector<int>& group) const {
        // The landing cell comes first though it is still empty, which is why Evaluate starts at
        // index 1. The list grows while it is walked, so it has to be walked by index.
        group.assign(1, land);
        std::vector<char> seen(cells.size(), 0);
        seen[land] = 1;
        for (std::size_t k = 0; k < group.size(); ++k)
            for (int n : neighbours[group[k]])
                if (n >= 0 && !seen[n] && HasColor(cells[n], color)) {
                    seen[n] = 1;
                    group.push_back(n);
                }
    }

    // Bubbles that the roof or a cloud no longer holds, with `gone` (stamped cells) taken away.
    int Unheld(std::vector<int>* out, int goneStamp) {
        // A fresh number makes the old marks in `reached` stale without clearing the array.
        ++reachStamp;
        std::vector<int> open;
        const int count = width * height;
        auto present = [&](int i) { return cells[i].on && stamp[i] != goneStamp; };
        for (int i = 0; i < count; ++i)
            if (present(i) && (i < width || cells[i].base == kCloud)) {
                reached[i] = reachStamp;
                open.push_back(i);
            }
        while (!open.empty()) {
            int c = open.back();
            open.pop_back();
            for (int n : neighbours[c])
                if (n >= 0 && reached[n] != reachStamp && present(n)) {
                    reached[n] = reachStamp;
                    open.push_back(n);
                }
        }
        int goals = 0;
        for (int i = 0; i < count; ++i)
            if (present(i) && reached[i] != reachStamp) {
                goals += IsGoal(cells[i]) ? 1 : 0;
                if (out) out->push_back(i);
            }
        return goals;
    }

    // Works out one shot without lasting changes to the cells, so Shoot can try many candidates.
    // With lists given it also names the cells hit, which Apply needs. A black hole beside the
    // landing cell decides before all else: the shot vanishes and nothing is hit.
    Outcome Evaluate(int land, int color, std::vector<int>* popped, std::vector<int>* peeled, std::vector<int>* dropped) {
        Outcome o;
        if (Adjacent(land, [](const Bubble& b) { return b.on && b.base == kBlackHole; })) {
            o.swallowed = true;
            return o;
        }
        // Each call marks its popped cells with its own number, so the marks of earlier trials do
        // not count and need no undoing.
        const int goneStamp = ++stampCounter;
        for (int n : neighbours[land]) {
            if (n < 0 || !cells[n].on) continue;
            if (cells[n].base == kCloud) {
                ++o.cloudsPopped;
                stamp[n] = goneStamp;
                if (popped) popped->push_back(n);
            } else if (cells[n].overlay == kMask && cells[n].count != kMaskDone) {
                ++o.masksHit;
            }
        }
        std::vector<int> group;
        // Touching an unfinished mask uses up the shot: no group forms and the bubble does not
        // stay, though clouds beside it still pop.
        if (o.masksHit == 0) {
            GroupCells(land, color, group);
            if (group.size() >= 3) {
                o.groupPopped = true;
                for (std::size_t k = 1; k < group.size(); ++k) {
                    int c = group[k];
                    // A peeled bubble gets no stamp: it stays on the board and can go on holding
                    // others.
                    if (PeeledOverlay(cells[c].overlay) != -2) {
                        ++o.peels;
                        if (peeled) peeled->push_back(c);
                    } else {
                        ++o.goalsRemoved;
                        stamp[c] = goneStamp;
                        if (popped) popped->push_back(c);
                    }
                }
            } else {
                o.build = static_cast<int>(group.size()) - 1;
            }
        }
        const bool placed = o.masksHit == 0 && !o.groupPopped;
        o.placed = placed;
        if (o.cloudsPopped > 0 || o.groupPopped) {
            // The placed bubble is part of the board while the rest is checked for its link.
            if (placed) cells[land].on = true, cells[land].base = kNone, cells[land].overlay = kNone, cells[land].c0 = color;
            // The placed bubble can itself be unheld, when it hung only on a cloud that popped; it
            // then counts as a goal and appears in `dropped`.
            o.goalsRemoved += Unheld(dropped, goneStamp);
            if (placed) cells[land] = Bubble{};
        }
        return o;
    }

    // Fires the best of the two colours at the best cell; false when no cell can be reached.
    bool Shoot(int current, int next, int& colorUsed) {
        std::vector<int> landing = LandingCells();
        if (landing.empty()) return false;
        // No shot is worth less than -1, so the first landing cell always beats -2 and bestCell is
        // valid when Apply is called.
        int bestCell = -1, bestColor = current, bestValue = -2;
        for (int color : {current, next}) {
            // Two equal colours need one round only; in that first round bestCell is still -1.
            if (color == next && next == current && bestCell >= 0) break;
            std::vector<int> component, sizes;
            Components(color, component, sizes);
            std::map<std::vector<int>, int> cache;  // joined groups -> value
            for (int land : landing) {
                std::vector<int> joined;
                // The shot counts as 1 and each touching group once, even when it touches on
                // several sides: groups of 1 and 2 make 4.
                int size = 1;
                for (int n : neighbours[land])
                    if (n >= 0 && component[n] >= 0 && std::find(joined.begin(), joined.end(), component[n]) == joined.end()) {
                        joined.push_back(component[n]);
                        size += sizes[component[n]];
                    }
                // Sorted so that cells touching the same groups in another order share a cache
                // key. The cache serves one colour only, because group numbers start anew for the
                // next.
                std::sort(joined.begin(), joined.end());
                int value;
                bool special = Adjacent(land, [](const Bubble& b) {
                    return b.on && (b.base == kCloud || b.base == kBlackHole || (b.overlay == kMask && b.count != kMaskDone));
                });
                // These neighbours add effects that depend on the landing cell itself, so the
                // value cannot be shared through the cache.
                if (special) {
                    value = Evaluate(land, color, nullptr, nullptr, nullptr).Value();
                } else if (size < 3) {
                    // Equals what Evaluate would give through `build`: one matching neighbour
                    // makes size 2 and value 5.
                    value = (size - 1) * 5;
                } else if (auto hit = cache.find(joined); hit != cache.end()) {
                    value = hit->second;
                } else {
                    value = Evaluate(land, color, nullptr, nullptr, nullptr).Value();
                    cache.emplace(joined, value);
                }
                // Deeper cells first among equals: the player keeps the board low.
                if (value > bestValue || (value == bestValue && land > bestCell)) {
                    bestValue = value;
                    bestCell = land;
                    bestColor = color;
                }
            }
        }
        colorUsed = bestColor;
        Apply(bestCell, bestColor);
        return true;
    }

    // Evaluates the chosen shot again, this time with lists. They are complete before the first
    // cell changes, so all steps below work from the same picture of the board.
    void Apply(int land, int color) {
        std::vector<int> popped, peeled, dropped;
        Outcome o = Evaluate(land, color, &popped, &peeled, &dropped);
        // A swallowed shot leaves the cells alone but counts as a miss, which ends the combo and
        // lets webs grow in TurnEnd.
        if (o.swallowed) {
            BreakCombo();
            lastShotHit = false;
            return;
        }
        // A mask goes from 0 through 1 and 2 to 9 in three hits; TurnEnd takes it off once it
        // stands at 9.
        for (int n : neighbours[land])
            if (n >= 0 && cells[n].on && cells[n].overlay == kMask && cells[n].count != kMaskDone && o.masksHit > 0)
                cells[n].count = cells[n].count == 0 ? 1 : cells[n].count == 1 ? 2 : kMaskDone;
        const bool pops = !popped.empty() || !peeled.empty() || o.masksHit > 0;
        // Every hit of the shot scores by the shot's size: the cells hit, and the shot itself when it popped.
        const int p = static_cast<int>(popped.size() + peeled.size()) + (o.groupPopped ? 1 : 0);
        if (pops) {
            ++combo;
            // Seven hitting shots in a row fill an empty gauge: six steps make 0.90, and the
            // seventh would pass 0.97, so it is set to exactly 1.
            if (laserGauge < 1) laserGauge = laserGauge + 0.15 > 0.97 ? 1 : laserGauge + 0.15;
            const double factor = std::pow(std::max(0, combo - 1), 1.2) * 0.1 + 1;
            // Four hits give 3 * 10 + 20 = 50. On the second shot of a combo the factor is 1.1, so
            // each hit pays 55 / 4 cut down to 13, and the score grows by 52.
            const int b = ((p - 2) * (p - 1) / 2) * 10 + 20;
            // A shot that hit only masks has p = 0: it keeps the combo going but scores nothing,
            // and the check avoids a division by zero.
            if (p > 0) score += p * static_cast<int>(factor * b / p);
        } else {
            BreakCombo();
        }
        for (int c : popped) cells[c] = Bubble{};
        // Saved before the next loop overwrites it, since SpreadIce must know which peeled bubbles
        // bore ice.
        for (int c : peeled) overlayBefore[c] = cells[c].overlay;
        for (int c : peeled) cells[c].overlay = PeeledOverlay(cells[c].overlay);
        SpreadIce(land, popped, peeled);
        lastShotHit = pops;
        // The bubble is set before Drop runs because the dropped list may contain `land` itself.
        if (o.placed) {
            Bubble placedBubble;
            placedBubble.on = true;
            placedBubble.c0 = color;
            cells[land] = placedBubble;
        }
        Drop(dropped);
    }

    void BreakCombo() {
        combo = 0;
        // A full laser gauge survives a miss, and the bomb gauge is not touched at all.
        if (laserGauge < 1) laserGauge = 0;
    }

    void Drop(const std::vector<int>& dropped) {
        for (int c : dropped) {
            if (!cells[c].on) continue;
            cells[c] = Bubble{};
            score += 100;
            // The tenth drop fills it. Ten steps of 0.1 add up to slightly less than 1 in binary,
            // so the cut at 0.97 sets the exact 1 that the clear bonus tests for.
            if (bombGauge < 1) bombGauge = bombGauge + 0.1 > 0.97 ? 1 : bombGauge + 0.1;
        }
    }

    // Broken ice freezes up to two plain neighbours that were not part of the pop.
    void SpreadIce(int land, const std::vector<int>& popped, const std::vector<int>& peeled) {
        auto inPop = [&](int c) {
            return c == land || std::find(popped.begin(), popped.end(), c) != popped.end() ||
                   std::find(peeled.begin(), peeled.end(), c) != peeled.end();
        };
        for (int c : peeled) {
            // The limit of two holds for each broken ice separately. A bubble frozen by one
            // already wears an overlay, so the next cannot freeze it again.
            if (!IsIceBearing(overlayBefore[c])) continue;
            int frozen = 0;
            for (int n : neighbours[c]) {
                if (frozen == 2) break;
                if (n < 0 || inPop(n)) continue;
                Bubble& b = cells[n];
                if (b.on && (b.base == kNone || b.base == kStone || b.base == kIron || b.base == kDuet) && b.overlay == kNone) {
                    b.overlay = kIce;
                    ++frozen;
                }
            }
        }
    }

    static bool IsIceBearing(int overlay) { return overlay == kIce || overlay == 17 || overlay == 21 || overlay == 22; }
    static bool IsWeb(int overlay) { return overlay == 3 || overlay == 18 || overlay == 19 || overlay == 20; }

    // After a shot that hit nothing every web group grows onto one neighbour.
    void SpreadWebs() {
        const int count = static_cast<int>(cells.size());
        std::vector<char> grouped(count, 0);
        for (int start = 0; start < count; ++start) {
            if (!cells[start].on || grouped[start] || !IsWeb(cells[start].overlay)) continue;
            std::vector<int> group = {start};
            grouped[start] = 1;
            for (std::size_t k = 0; k < group.size(); ++k)
                for (int n : neighbours[group[k]]) {
                    const int o = n >= 0 ? cells[n].overlay : kNone;
                    if (n >= 0 && cells[n].on && !grouped[n] && (o == 3 || o == 18 || o == 20)) {
                        grouped[n] = 1;
                        group.push_back(n);
                    }
                }
            bool spread = false;
            // Tries the bubbles found last first and stops at the first bare plain, stone or iron
            // neighbour; with none in reach the group does not grow.
            for (auto it = group.rbegin(); it != group.rend() && !spread; ++it)
                for (int n : neighbours[*it]) {
                    if (n < 0 || !cells[n].on) continue;
                    Bubble& b = cells[n];
                    if ((b.base == kNone || b.base == kStone || b.base == kIron) && b.overlay == kNone) {
                        b.overlay = 3;
                        // Marked so that the outer scan does not take the new web for another
                        // group and spread it again in the same turn.
                        grouped[n] = 1;
                        spread = true;
                        break;
                    }
                }
        }
    }

    void TurnEnd() {
        if (!lastShotHit) SpreadWebs();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Bubble& b = cells[i];
            if (!b.on) continue;
            // A bubble takes only the first change in this chain that fits it.
            if (IsCounterOverlay(b.overlay)) {
                // A counter lowers its own code turn by turn. At the code `counter` it turns to
                // iron, which has no colour and so is no longer a goal.
                if (b.overlay == static_cast<int>(OverlaySpecialType::counter)) b = Bubble{true, kIron, kNone, kNone, kNone, kNone};
                else --b.overlay;
            } else if (b.base == kCloud && !Adjacent(static_cast<int>(i), [](const Bubble& n) { return n.on; })) {
                b = Bubble{};
            } else if (b.overlay == kCurtain) {
                // A curtain that starts closed is open for the second shot and closed again for
                // the third.
                b.count = b.count == 1 ? 0 : 1;
            } else if (b.overlay == kMask && b.count == kMaskDone) {
                b.overlay = kNone;
                b.count = kNone;
            } else if (b.overlay == kMorph) {
                // The present colour is left out when the pool has another. A draw equal to c1 is
                // ignored, so that it cannot give a duet the same colour twice.
                int color = RandomPoolColor(b.c0);
                if (color != b.c1) b.c0 = color;
            }
        }
        std::vector<int> dropped;
        Unheld(&dropped, 0);
        Drop(dropped);
    }

    int width, height;
    LevelRandom rng;
    // Stored row by row from the roof: cell i lies in row i / width, and the neighbour and mark
    // arrays use the same index.
    std::vector<Bubble> cells;
    std::vector<std::array<int, 6>> neighbours;
    std::vector<int> stamp, reached;
    int stampCounter = 0, reachStamp = 0;
    std::vector<int> overlayBefore;
    bool lastShotHit = false;
    int score = 0;
    int combo = 0;
    // Both run from 0 to 1. Nothing here spends a full gauge; it pays out in the clear bonus.
    double bombGauge = 0, laserGauge = 0;
};

}  // namespace

// A shotLimit of 0 or less means the level's own bubbleCount. Each call builds a new board, so no
// board state passes from one play to the next.
SimulatedPlay LevelPlaySimulation::Play(const LevelData& level, uint64_t seed, int shotLimit) {
    Board board(level, seed);
    return board.Play(level, shotLimit > 0 ? shotLimit : level.bubbleCount);
}
