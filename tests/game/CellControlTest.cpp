/*
 * Checks how CellSet turns a cell's data into the layers, label and physics layer it shows. One
 * test sends a table of looks through a single cell, so each case must also overwrite what the
 * case before left. The other follows base 3, which shows an object instead of a base sprite. The
 * data fields change nothing on show by themselves, so each change is followed by CellSet before
 * the look is read.
 */
#include <gtest/gtest.h>

#include "tests/game/BoardFixture.h"

namespace {

using Table = CellSpriteLayer::Table;

struct LookCase {
    const char* what;
    bool bubble;
    int base, overlay, color0, color1;
    // expected
    int colorAfter;
    // A layer given as {} must equal a default one, which shows nothing; the others name a table
    // and an index in it.
    CellSpriteLayer bubbleLayer, secondLayer, baseLayer, overlayLayer;
    std::string label;
    int physicsLayer;
};

class CellControlTest : public BoardTest {};

TEST_F(CellControlTest, CellSetShowsWhatTheDataSays) {
    const LookCase cases[] = {
        {"empty", false, -1, -1, 3, -1, 3, {}, {}, {}, {}, "", CellControl::kLayerCellOff},
        {"plain sky", true, -1, -1, 3, -1, 3, {Table::Bubble, 3}, {}, {}, {}, "", CellControl::kLayerCellOn},
        {"duet red and pink", true, 2, -1, 0, 5, 0, {Table::Bubble, 0}, {Table::Duet, 5}, {}, {}, "", CellControl::kLayerCellOn},
        {"stone drawn in sky", true, 0, -1, 3, -1, -1, {}, {}, {Table::Base, 0}, {}, "", CellControl::kLayerCellOn},
        {"cloud", true, 4, -1, 2, -1, -1, {}, {}, {Table::Base, 4}, {}, "", CellControl::kLayerCellOn},
        {"counter 9 shows 5", true, -1, 9, 1, -1, 1, {Table::Bubble, 1}, {}, {}, {}, "5", CellControl::kLayerCellOn},
        {"chained green", true, -1, 0, 2, -1, 2, {Table::Bubble, 2}, {}, {}, {Table::Overlay, 0}, "", CellControl::kLayerCellOn},
        {"ufo", true, -1, 29, 4, -1, 4, {Table::Bubble, 4}, {}, {}, {Table::Overlay, 29}, "", CellControl::kLayerCellOn},
    };
    CellControl& cell = Cell(70);
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.what);
        cell.BubbleOn = c.bubble;
        cell.specialBubbleNumber = {c.base, c.overlay};
        cell.colorNumber = {c.color0, c.color1};
        // Both flags are raised first, so the checks at the end prove that CellSet lowers them.
        cell.selected = true;
        cell.secondBubblePop = true;
        cell.CellSet();
        // Stone and cloud lose their colour (3 and 2 become -1), while the empty cell keeps its 3.
        EXPECT_EQ(cell.colorNumber[0], c.colorAfter);
        EXPECT_EQ(cell.cellSpriteRenderer_0, c.bubbleLayer);
        EXPECT_EQ(cell.cellSpriteRenderer_1, c.secondLayer);
        EXPECT_EQ(cell.specialCellSpriteRenderer_0, c.baseLayer);
        EXPECT_EQ(cell.specialCellSpriteRenderer_1, c.overlayLayer);
        EXPECT_EQ(cell.countBubbleLabel, c.label);
        EXPECT_EQ(cell.gameObject()->layer, c.physicsLayer);
        EXPECT_FALSE(cell.selected);
        EXPECT_FALSE(cell.secondBubblePop);
    }
}

TEST_F(CellControlTest, BlackHoleLosesItsColourAndShowsItsObjectUntilTheCellEmpties) {
    CellControl& cell = Cell(200);
    cell.BubbleOn = true;
    cell.specialBubbleNumber = {3, -1};
    cell.colorNumber = {4, -1};
    cell.CellSet();
    EXPECT_EQ(cell.colorNumber[0], -1);
    ASSERT_NE(cell.blackHole, nullptr);
    EXPECT_TRUE(cell.blackHole->activeSelf());
    EXPECT_FALSE(cell.specialCellSpriteRenderer_0.shown());

    // The base number 3 stays in the data; BubbleOn alone hides the object, which the cell keeps.
    cell.BubbleOn = false;
    cell.CellSet();
    EXPECT_FALSE(cell.blackHole->activeSelf());
}

}  // namespace
