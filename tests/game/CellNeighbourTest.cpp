/*
 * Checks how the cell store numbers its cells and links each to its six neighbours. Rows are 64
 * cells long and numbered on from one another, so a cell's number is row * 64 + column. Odd rows
 * sit half a cell to the right, which makes the diagonal links depend on the parity of the row.
 * The tests compare links with numbers written out by hand, with the store's own step table, and
 * again after rows were added.
 */
#include <gtest/gtest.h>

#include "tests/game/BoardFixture.h"

namespace {

struct NeighbourCase {
    const char* where;
    int cell;
    std::array<int, 6> around;  // left, right, lower left, lower right, upper left, upper right; -1 absent
};

// Turns a missing link into -1, so links at the edge compare as plain numbers.
int NumberOf(const CellControl* cell) { return cell ? cell->cellNumber : -1; }

class CellNeighbourTest : public BoardTest {};

TEST_F(CellNeighbourTest, StoreIsNumberedRowByRowFromTheRoof) {
    ASSERT_EQ(pool->cellControlPool.size(), 4096u);
    EXPECT_EQ(CellStore::LastLine(*pool), 63);
    EXPECT_EQ(Cell(131).gridX, 3);
    EXPECT_EQ(Cell(131).gridY, 2);
    EXPECT_EQ(Cell(131).gameObject()->name, "Cell_131");
}

TEST_F(CellNeighbourTest, EdgesOfEvenAndOddRows) {
    // Diagonals of an even row lead to columns c - 1 and c, those of an odd row to c and c + 1:
    // cell 5 has 68 and 69 below it, cell 202 has 266 and 267. A row end must not run on into the
    // next row, so 127 has no right neighbour although 128 exists.
    const NeighbourCase cases[] = {
        {"row 0, column 5: no upper neighbours", 5, {4, 6, 68, 69, -1, -1}},
        {"even row, column 0", 128, {-1, 129, -1, 192, -1, 64}},
        {"odd row, column 0: lower left straight below", 64, {-1, 65, 128, 129, 0, 1}},
        {"odd row, column 63", 127, {126, -1, 191, -1, 63, -1}},
        {"even row, column 63", 191, {190, -1, 254, 255, 126, 127}},
        {"odd row inside", 64 * 3 + 10, {64 * 3 + 9, 64 * 3 + 11, 64 * 4 + 10, 64 * 4 + 11, 64 * 2 + 10, 64 * 2 + 11}},
        {"last row 63 has no lower neighbours", 63 * 64 + 10, {63 * 64 + 9, 63 * 64 + 11, -1, -1, 62 * 64 + 10, 62 * 64 + 11}},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.where);
        for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(NumberOf(Cell(c.cell).aroundCellControl[slot]), c.around[slot]) << "slot " << slot;
    }
}

TEST_F(CellNeighbourTest, GrownRowsLinkToTheFormerLastRow) {
    CellStore::AddRows(*pool, grid, CellStore::kAddRows);
    ASSERT_EQ(pool->cellControlPool.size(), 4096u + 256u);
    EXPECT_EQ(CellStore::LastLine(*pool), 67);
    // Row 63 is odd: it now has the cells of row 64 below it.
    EXPECT_EQ(NumberOf(Cell(63 * 64 + 10).aroundCellControl[CellControl::LowerLeft]), 64 * 64 + 10);
    EXPECT_EQ(NumberOf(Cell(63 * 64 + 10).aroundCellControl[CellControl::LowerRight]), 64 * 64 + 11);
    // Row 64 is even, so its first cell has an upper right neighbour but no upper left one.
    EXPECT_EQ(NumberOf(Cell(64 * 64).aroundCellControl[CellControl::UpperRight]), 63 * 64);
    EXPECT_EQ(NumberOf(Cell(64 * 64).aroundCellControl[CellControl::UpperLeft]), -1);
    EXPECT_EQ(NumberOf(Cell(67 * 64 + 5).aroundCellControl[CellControl::LowerLeft]), -1);
    EXPECT_EQ(Cell(4351).gridY, 67);
    EXPECT_EQ(Cell(4351).gridX, 63);
}

TEST_F(CellNeighbourTest, NeighbourStepsAgreeWithTheStoresLinks) {
    for (int number : {0, 64, 100, 127, 128, 191, 1000, 4031}) {
        const CellControl& cell = Cell(number);
        const auto steps = CellStore::NeighbourSteps(cell.gridY);
        for (int slot = 0; slot < 6; ++slot) {
            const int row = cell.gridY + steps[slot].first, column = cell.gridX + steps[slot].second;
            // Steps know nothing of the board's edges; one that leaves the 64 by 64 board must
            // match a missing link.
            const bool inside = row >= 0 && row <= 63 && column >= 0 && column <= 63;
            EXPECT_EQ(NumberOf(cell.aroundCellControl[slot]), inside ? row * 64 + column : -1) << number << " slot " << slot;
        }
    }
}

}  // namespace
