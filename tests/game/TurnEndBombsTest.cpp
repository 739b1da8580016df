#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/game/TurnEndFixture.h"

namespace {

constexpr int kGlue = 2, kGlueBomb = 27, kColorBomb = 28, kUfo = 29;
constexpr int kStone = 0, kDuet = 2;

class TurnEndBombsTest : public TurnEndTest {
protected:
    // The shot popped this bomb or UFO: its cell keeps its colours and waits in its list for the turn end.
    void Popped(int cell, std::vector<CellControl*>& list) {
        Cell(cell).BubbleOn = false;
        Cell(cell).CellSet();
        list.push_back(&Cell(cell));
    }

    bool Flying() const {
        for (const engine::Ref<engine::GameObject>& effect : pool->QF3_expandEffectPool)
            if (effect && effect->activeSelf()) return true;
        return false;
    }

    // Steps until every flight has landed.
    void LandFlights() {
        for (int i = 0; i < 600 && Flying(); ++i) Step();
        ASSERT_FALSE(Flying());
    }

    engine::Vector3 PositionOf(int cell) { return Cell(cell).gameObject()->transform()->position(); }
};

struct GlueCase {
    int plainBubbles;
    int glued;
};

TEST_F(TurnEndBombsTest, AGlueBombGluesUpToSixPlainBubbles) {
    for (const GlueCase& c : {GlueCase{4, 4}, GlueCase{10, 6}}) {
        SCOPED_TRACE(c.plainBubbles);
        std::vector<std::pair<std::pair<int, int>, CellCode>> cells = {
            {{0, 0}, Overlay(kGlueBomb, 1)}, {{1, 0}, Base(kStone)}, {{1, 1}, Overlay(kGlue, 2)}};
        for (int i = 0; i < c.plainBubbles; ++i) cells.push_back({{0, 1 + i}, Plain(i % 6)});
        Load(Level(cells));
        Popped(At(0, 0), pool->glueBombCellControlPool);
        ASSERT_TRUE(Turn());
        LandFlights();
        int glued = 0;
        for (int i = 0; i < c.plainBubbles; ++i) {
            const CellControl& cell = Cell(At(0, 1 + i));
            if (cell.specialBubbleNumber[1] == kGlue) ++glued;
            EXPECT_TRUE(cell.BubbleOn);
            EXPECT_FALSE(cell.selected);
        }
        EXPECT_EQ(glued, c.glued);
        EXPECT_EQ(Cell(At(1, 0)).specialBubbleNumber[1], -1);  // a stone is no plain bubble
        EXPECT_TRUE(pool->glueBombCellControlPool.empty());
    }
}

TEST_F(TurnEndBombsTest, TwoColourBombsPaintDifferentBubblesAndNeverTheirOwnColour) {
    // Ten bubbles of other colours and three of the bombs' own: the first bomb paints six, the second the
    // four left, and none is painted twice.
    std::vector<std::pair<std::pair<int, int>, CellCode>> cells = {{{1, 0}, Overlay(kColorBomb, 0)},
                                                                  {{1, 1}, Overlay(kColorBomb, 0)}};
    for (int i = 0; i < 10; ++i) cells.push_back({{0, i}, Plain(1 + i % 5)});
    for (int i = 2; i < 5; ++i) cells.push_back({{1, i}, Plain(0)});
    Load(Level(cells));
    Popped(At(1, 0), pool->colorBombCellControlPool);
    Popped(At(1, 1), pool->colorBombCellControlPool);
    ASSERT_TRUE(Turn());
    LandFlights();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Cell(At(0, i)).colorNumber[0], 0) << i;
        EXPECT_EQ(Cell(At(0, i)).specialBubbleNumber[0], -1) << i;
    }
    EXPECT_TRUE(pool->colorBombCellControlPool.empty());
}

TEST_F(TurnEndBombsTest, ATwoColourColourBombMakesTwoColourBubbles) {
    Load(Level({{{0, 0}, Plain(1)}, {{0, 1}, Plain(2)}, {{0, 2}, Plain(3)}, {{1, 0}, Overlay(kColorBomb, 4, 5)}}));
    Popped(At(1, 0), pool->colorBombCellControlPool);
    ASSERT_TRUE(Turn());
    LandFlights();
    for (int column = 0; column < 3; ++column) {
        const CellControl& cell = Cell(At(0, column));
        EXPECT_EQ(cell.colorNumber[0], 4);
        EXPECT_EQ(cell.colorNumber[1], 5);
        EXPECT_EQ(cell.specialBubbleNumber[0], kDuet);
        EXPECT_EQ(cell.cellSpriteRenderer_1, (CellSpriteLayer{CellSpriteLayer::Table::Duet, 5}));
    }
}

TEST_F(TurnEndBombsTest, AUfoDropsABubbleBesideTheOthers) {
    for (const bool twoColours : {false, true, false, true, false, true}) {
        SCOPED_TRACE(twoColours ? "two-colour UFO" : "one-colour UFO");
        Load(Level({{{0, 0}, Plain(1)}, {{0, 1}, Plain(2)}, {{0, 2}, twoColours ? Overlay(kUfo, 3, 4) : Overlay(kUfo, 3)}}));
        Popped(At(0, 2), pool->ufoCellControlPool);
        std::set<int> bubbles;
        for (const CellControl* cell : pool->cellControlPool)
            if (cell->BubbleOn) bubbles.insert(cell->cellNumber);
        ASSERT_TRUE(Turn());
        LandFlights();
        std::vector<const CellControl*> added;
        for (const CellControl* cell : pool->cellControlPool)
            if (cell->BubbleOn && !bubbles.count(cell->cellNumber)) added.push_back(cell);
        ASSERT_EQ(added.size(), 1u);
        const CellControl& bubble = *added.front();
        EXPECT_TRUE(bubble.IsShown());
        EXPECT_EQ(bubble.specialBubbleNumber[1], -1);
        EXPECT_EQ(bubble.cellSpriteRenderer_0, (CellSpriteLayer{CellSpriteLayer::Table::Bubble, bubble.colorNumber[0]}));
        bool beside = false;
        for (const CellControl* around : bubble.aroundCellControl)
            if (around && bubbles.count(around->cellNumber)) beside = true;
        EXPECT_TRUE(beside);
        if (twoColours) {
            EXPECT_EQ(bubble.specialBubbleNumber[0], kDuet);
            EXPECT_NE(bubble.colorNumber[1], bubble.colorNumber[0]);
            EXPECT_EQ(bubble.cellSpriteRenderer_1, (CellSpriteLayer{CellSpriteLayer::Table::Duet, bubble.colorNumber[1]}));
        } else {
            EXPECT_EQ(bubble.specialBubbleNumber[0], -1);
            EXPECT_EQ(bubble.colorNumber[1], -1);
        }
    }
    // A cell beyond the level's width stays hidden and empty.
    Cell(At(0, 20)).UFO_POP(1, 2, PositionOf(At(0, 0)));
    Step(60);
    EXPECT_FALSE(Cell(At(0, 20)).BubbleOn);
}

// What a flight brings to its target, and the target emptied while the flight is on its way.
struct LateCase {
    const char* name;
    int overlay;  // the popped bomb or UFO
};

TEST_F(TurnEndBombsTest, AChangeThatArrivesAtAnEmptiedCellDoesNothing) {
    for (const LateCase& c : {LateCase{"glue", kGlueBomb}, LateCase{"colour", kColorBomb}, LateCase{"UFO", kUfo}}) {
        SCOPED_TRACE(c.name);
        // The bombs' only plain target lies at the far end of the row, behind stones; the UFO's choices all
        // lie around a bubble a few cells away.
        std::vector<std::pair<std::pair<int, int>, CellCode>> cells = {{{0, 0}, Overlay(c.overlay, 3)}};
        if (c.overlay == kUfo) {
            cells.push_back({{0, 5}, Plain(1)});
        } else {
            cells.push_back({{0, 10}, Plain(1)});
            for (int column = 1; column < 10; ++column) cells.push_back({{0, column}, Base(kStone)});
        }
        Load(Level(cells));
        std::vector<CellControl*>& list = c.overlay == kGlueBomb    ? pool->glueBombCellControlPool
                                          : c.overlay == kColorBomb ? pool->colorBombCellControlPool
                                                                    : pool->ufoCellControlPool;
        Popped(At(0, 0), list);
        game->NextTurn(false);
        CellControl* target = nullptr;
        for (int i = 0; i < 120 && !target; ++i) {
            Step();
            for (CellControl* cell : pool->cellControlPool)
                if (cell->expandObject) target = cell;
        }
        ASSERT_NE(target, nullptr) << "no flight";
        if (c.overlay != kUfo) {
            EXPECT_EQ(target->cellNumber, At(0, 10));
        }
        // The next shot pops the target before the flight lands.
        target->BubbleOn = false;
        target->CellSet();
        ASSERT_TRUE(Settle());
        LandFlights();
        EXPECT_FALSE(target->BubbleOn);
        EXPECT_EQ(target->specialBubbleNumber[1], -1);
        EXPECT_FALSE(target->cellSpriteRenderer_0.shown());
        EXPECT_FALSE(target->specialCellSpriteRenderer_1.shown());
        EXPECT_FALSE(target->selected);
        if (c.overlay != kUfo) {
            EXPECT_EQ(target->colorNumber[0], 1);
        }
    }
}

TEST_F(TurnEndBombsTest, BlankCellsAreChosenInsideTheStoreOnAWideLevel) {
    // A column from the roof to the store's last row on a 64-column level: the range past the lowest row
    // would run a row beyond the store.
    std::vector<std::pair<std::pair<int, int>, CellCode>> cells;
    for (int row = 0; row < 64; ++row) cells.push_back({{row, 0}, Plain(row % 3)});
    Load(Level(cells, 64, 64));
    ASSERT_EQ(board->bottomCellIndex, 4095);
    const std::size_t storeSize = pool->cellControlPool.size();
    const std::vector<CellControl*> blanks = Cell(At(0, 0)).SelectRandomBlanks(1000);
    // Every empty cell beside the column: column 1 of each row.
    EXPECT_EQ(blanks.size(), 64u);
    for (const CellControl* blank : blanks) {
        ASSERT_LT(static_cast<std::size_t>(blank->cellNumber), storeSize);
        EXPECT_EQ(blank, pool->cellControlPool[static_cast<std::size_t>(blank->cellNumber)]);
        EXPECT_EQ(blank->gridX, 1);
        EXPECT_TRUE(blank->selected);
    }
}

}  // namespace
