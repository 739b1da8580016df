// The palette's rules: what a stroke paints for the toggles that are on, two colours on a two-colour
// bubble, overlays only on the bases that carry one, the counter's range, the copy of a cell and the
// switch between the two sets of newer overlays.
#include <gtest/gtest.h>

#include "editor/EditorPalette.h"
#include "tests/support/TestEngine.h"

namespace {

class EditorPaletteTest : public EngineTest {
protected:
    EditorPalette palette;

    // Sets the toggles as the panel would and lets CellValueSet derive the painted numbers from
    // them. The base row starts with "no base", so base -1 is toggle 0 and base 2 is toggle 3.
    // Overlay toggle 0 means no overlay.
    void Choose(int colour, int base, int overlayToggle = 0) {
        palette.colorToggle = colour;
        palette.baseToggle = base + 1;
        palette.overlayToggle = overlayToggle;
        palette.CellValueSet();
    }
};

TEST_F(EditorPaletteTest, ATwoColourBubbleTakesTheNextColourAsItsSecond) {
    struct Case {
        int colour, second;
    };
    // The second colour is the next of six and wraps round: 2 gives 3, and 5 gives 0.
    for (const Case c : {Case{2, 3}, Case{5, 0}}) {
        // A new palette for each case keeps the second colour chosen in the last one from carrying
        // over.
        EditorPalette fresh;
        fresh.colorToggle = c.colour;
        fresh.baseToggle = 3;  // two colours
        fresh.CellValueSet();
        EXPECT_EQ(fresh.colorNumber_1, c.second) << c.colour;
        EXPECT_EQ(fresh.secondColorToggle, c.second);
        EXPECT_TRUE(fresh.secondColorBoxShown);
        // Neither colour can be chosen for the other half.
        EXPECT_FALSE(fresh.colorSelectable[static_cast<std::size_t>(c.second)]);
        EXPECT_FALSE(fresh.secondColorSelectable[static_cast<std::size_t>(c.colour)]);
        EXPECT_EQ(fresh.Stroke().Format(), "O02-1" + std::to_string(c.colour) + std::to_string(c.second));
    }
}

TEST_F(EditorPaletteTest, TwoEqualColoursGetAnotherSecondColour) {
    palette.secondColorToggle = 4;
    Choose(4, 2);
    EXPECT_NE(palette.colorNumber_1, 4);
    // Without this check, -1 for "no colour" would also pass as different from 4.
    EXPECT_GE(palette.colorNumber_1, 0);
    EXPECT_EQ(palette.secondColorToggle, palette.colorNumber_1);
}

TEST_F(EditorPaletteTest, OverlaysGoOnlyOnPlainStoneIronAndTwoColourBubbles) {
    Choose(1, 0, 2);  // a stone with chains
    // Each kind takes two characters: base 00, overlay 01, then colour 1 and x for no second
    // colour. Overlay toggle 2 stands for kind 1.
    EXPECT_EQ(palette.Stroke().Format(), "O0001" "1x");
    EXPECT_TRUE(palette.overlayBoxShown);
    // These bases take no colour either, so the colour asked for is dropped along with the
    // overlay. Choose asks for the overlay again each time, so each base has to refuse it itself.
    for (int base : {3, 4}) {  // black hole, cloud
        Choose(1, base, 2);
        EXPECT_EQ(palette.specialNumber_1, -1) << base;
        EXPECT_EQ(palette.overlayToggle, 0);
        EXPECT_FALSE(palette.overlayBoxShown);
        EXPECT_EQ(palette.colorNumber_1, -1);
    }
}

// A counter is stored as an overlay kind of its value plus 4, so 1 to 9 become kinds 5 to 13.
// CountBubbleCountControl returns a status only when the step would leave that range, and the
// value then stops at the nearer end: 9 - 20 gives 1, not -11.
TEST_F(EditorPaletteTest, TheCounterStaysFromOneToNine) {
    Choose(0, -1, EditorPalette::counterToggle);
    EXPECT_EQ(palette.specialNumber_1, 5);  // value 1
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(palette.CountBubbleCountControl(1));
    EXPECT_EQ(palette.specialNumber_1, 13);
    const auto high = palette.CountBubbleCountControl(1);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->text, "카운트 버블은 9 이하 이어야 합니다");
    EXPECT_EQ(high->color, EditorStatusColor::Red);
    EXPECT_EQ(palette.countBubbleCount, 9);
    const auto low = palette.CountBubbleCountControl(-20);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->text, "카운트 버블은 1 이상 이어야 합니다");
    EXPECT_EQ(palette.countBubbleCount, 1);
}

// Copying runs the palette backwards, from a cell's numbers to the toggles, and Stroke must then
// give the very same cell. Counter kind 9 comes back as the value 5.
TEST_F(EditorPaletteTest, ACopiedCellSetsEveryRowOfThePalette) {
    struct Case {
        const char* what;
        CellCode cell;
        int overlayToggle, count, set;
    };
    const Case cases[] = {
        {"a counter of 5 on iron", CellCode{true, 1, 9, 2, -1}, EditorPalette::counterToggle, 5, 0},
        {"chains, lock and glue (set 1)", CellCode{true, -1, 16, 4, -1}, 9, 1, 1},
        {"a glue bomb (set 0)", CellCode{true, -1, 27, 0, -1}, 20, 1, 0},
        {"a chain lock", CellCode{true, -1, 1, 3, -1}, 2, 1, 0},
    };
    for (const Case& c : cases) {
        EditorPalette copied;
        // Starts on the other set, so that CopyCell has to switch sets itself.
        copied.specialBubblesToggle = copied.currentSpecialBubbles = 1 - c.set;
        copied.CopyCell(c.cell);
        EXPECT_EQ(copied.overlayToggle, c.overlayToggle) << c.what;
        EXPECT_EQ(copied.countBubbleCount, c.count) << c.what;
        // The set is compared only for kinds from 14 up.
        if (c.cell.overlayKind >= 14) {
            EXPECT_EQ(copied.currentSpecialBubbles, c.set) << c.what;
        }
        EXPECT_EQ(copied.Stroke(), c.cell) << c.what;
    }
    EditorPalette duet;
    duet.CopyCell(CellCode{true, 2, -1, 0, 4});
    EXPECT_EQ(duet.Stroke().Format(), "O02-104");
}

// A kind above 14 is dropped when the other set is shown, since its toggle is no longer on the
// panel. Kind 14 itself outlives the switch.
TEST_F(EditorPaletteTest, SwitchingTheSetDropsAnOverlayAboveTheLight) {
    palette.CopyCell(CellCode{true, -1, 24, 0, -1});  // a mask, set 0
    palette.SpecialBubblesOn(1);
    EXPECT_EQ(palette.specialNumber_1, -1);
    EXPECT_EQ(palette.overlayToggle, 0);
    palette.CopyCell(CellCode{true, -1, 14, 0, -1});  // the light, set 1
    palette.SpecialBubblesOn(0);
    EXPECT_EQ(palette.specialNumber_1, 14);
    EXPECT_EQ(palette.currentSpecialBubbles, 0);
}

TEST_F(EditorPaletteTest, TheBrushCountsItsPositionsAndShrinksToItsCentre) {
    // Clears whatever a new palette has on, so that the five positions set next, 14 and its
    // neighbours one and seven away, are the whole count.
    palette.cursorToggle.fill(false);
    for (int i : {7, 13, 14, 15, 21}) palette.cursorToggle[static_cast<std::size_t>(i)] = true;
    palette.CursorToggleCheck();
    EXPECT_EQ(palette.currentCursorCount, 5);
    palette.ReduceBrushToCentre();
    EXPECT_EQ(palette.currentCursorCount, 1);
    EXPECT_TRUE(palette.cursorOn[EditorPalette::centerCursorIndex]);
}

}  // namespace
