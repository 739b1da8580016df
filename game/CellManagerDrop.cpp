#include <array>
#include <cstdint>
#include <utility>

#include "foundation/UserData.h"
#include "game/AchievementThresholds.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelFields.h"
#include "game/PoolManager.h"

namespace {

// Each pair holds a count and the achievement number that goes with it.
constexpr std::array<std::pair<int64_t, int>, 4> kDropAtOnce{{{5, 32}, {10, 33}, {20, 34}, {30, 35}}};
constexpr std::array<std::pair<int64_t, int>, 9> kDropTotal{{{100, 36},
                                                             {500, 37},
                                                             {1000, 38},
                                                             {5000, 39},
                                                             {10000, 40},
                                                             {50000, 41},
                                                             {100000, 42},
                                                             {500000, 43},
                                                             {1000000, 44}}};
constexpr std::array<std::pair<int64_t, int>, 4> kDropTurnsInARow{{{5, 62}, {10, 63}, {20, 64}, {30, 65}}};

}  // namespace

int CellManager::LevelWidth() { return Level().gridSizeX; }

void CellManager::GatherLinks() {
    const std::vector<CellControl*>& cells = poolManager->cellControlPool;
    const std::size_t count = cells.size();
    // The neighbour table is kept between calls and rebuilt only when the cell count changes, so
    // relinking cells without changing their count would leave it out of date.
    if (linkAround.size() != count) {
        // The store only grows by whole rows, and its links change only then.
        linkAround.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t k = 0; k < 6; ++k) {
                const CellControl* around = cells[i]->aroundCellControl[k];
                linkAround[i][k] = around ? around->cellNumber : -1;
            }
    }
    linkState.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CellControl& cell = *cells[i];
        // A bubble linked to both the roof and a cloud becomes 1 + 2 + 4 = 7.
        linkState[i] = static_cast<std::uint8_t>((cell.BubbleOn ? HoldsBubble : 0) | (cell.connected ? RoofLinked : 0) |
                                                 (cell.cloudConnected ? CloudLinked : 0));
    }
}

void CellManager::Flood(int start, std::uint8_t mark) {
    // A board of thousands of linked bubbles would nest a recursive flood as deep: the flood keeps its own
    // work list, which never holds a cell twice, so the store's size bounds it. The marks are those of a
    // depth-first walk.
    floodPending.resize(linkState.size());
    int* pending = floodPending.data();
    std::uint8_t* state = linkState.data();
    const std::array<int, 6>* around = linkAround.data();
    int top = 0;
    // Marked before it goes on the list, as the neighbours below are, so no cell can be added a
    // second time.
    state[start] |= mark;
    pending[top++] = start;
    while (top > 0) {
        const int cell = pending[--top];
        for (const int next : around[cell]) {
            // Lets through a bubble that lacks this mark, whatever its other one. For RoofLinked
            // the mask is 3: state 1 and the cloud-linked 5 pass, while 3 and the empty 0 do not.
            if (next >= 0 && (state[next] & (HoldsBubble | mark)) == HoldsBubble) {
                state[next] |= mark;
                pending[top++] = next;
            }
        }
    }
}

void CellManager::ScatterLinks() {
    const std::vector<CellControl*>& cells = poolManager->cellControlPool;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->connected = (linkState[i] & RoofLinked) != 0;
        cells[i]->cloudConnected = (linkState[i] & CloudLinked) != 0;
    }
}

void CellManager::FloodFrom(CellControl& start, LinkMark mark) {
    GatherLinks();
    Flood(start.cellNumber, mark);
    ScatterLinks();
}

void CellManager::UnconnectedCellCheck() {
    std::vector<CellControl*>& cells = poolManager->cellControlPool;
    GatherLinks();
    for (std::uint8_t& state : linkState) state &= HoldsBubble;
    // Bubbles hang from the roof...
    const int width = LevelWidth();
    for (int column = 0; column < width && column < static_cast<int>(cells.size()); ++column) {
        const std::uint8_t state = linkState[static_cast<std::size_t>(column)];
        if ((state & HoldsBubble) && !(state & RoofLinked)) Flood(column, RoofLinked);
    }
    // ...or from a cloud, which floats wherever it stands.
    for (const CellControl* cloud : poolManager->cloudCellControlPool)
        if (cloud->BubbleOn && cloud->specialBubbleNumber[0] == static_cast<int>(BaseSpecialType::cloud))
            Flood(cloud->cellNumber, CloudLinked);
    ScatterLinks();

    // Every bubble that leaves the board counts, whether or not a falling copy was free to show it.
    int dropped = 0;
    {
        const DropSweep sweep(*this);
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (linkState[i] == HoldsBubble && cells[i]->Drop(this)) ++dropped;
    }
    lastDropCount = dropped;

    // The drops of one shot count only with the game services on; the totals and the turns in a row always.
    GameManager& game = Game();
    auto unlock = [&game](int achievement) {
        if (achievement >= 0) game.reportAchievement(achievement);
    };
    if (game.useAchievement) unlock(AchievementFor(dropped, kDropAtOnce));
    const int total = UserData::AddCount("TOTAL_DROP", dropped);
    unlock(AchievementFor(total, kDropTotal));
    comboDrop = dropped > 0 ? comboDrop + 1 : 0;
    unlock(AchievementFor(comboDrop, kDropTurnsInARow));
}
