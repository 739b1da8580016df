// The grid tools on small grids: where cells stand and which touch, what a move, an insert and a delete
// do to the level, the bucket's region and the line's cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "editor/EditorGrid.h"

namespace {

// A grid drawn as text, one letter a cell row by row: '.' empty, 'a' to 'f' a plain bubble of colour 0 to 5,
// 'S' a stone.
std::vector<CellCode> Codes(const std::string& cells) {
    std::vector<CellCode> codes;
    for (char c : cells) {
        if (c == ' ') continue;
        if (c == '.') codes.push_back(CellCode{});
        else if (c == 'S') codes.push_back(CellCode{true, 0, -1, 3, -1});  // drawn while sky was chosen
        else codes.push_back(CellCode{true, -1, -1, c - 'a', -1});
    }
    return codes;
}

std::string Text(const std::vector<CellCode>& codes, int width) {
    std::string text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0 && static_cast<int>(i) % width == 0) text += ' ';
        const CellCode& code = codes[i];
        text += !code.bubbleOn ? '.' : code.baseKind == 0 ? 'S' : static_cast<char>('a' + code.color0);
    }
    return text;
}

TEST(EditorGridTest, CellsStandInRowsWithOddRowsHalfACellRight) {
    EXPECT_EQ(EditorGrid::CellPosition(0, 11), (engine::Vector2{-5, 0}));
    EXPECT_EQ(EditorGrid::CellPosition(10, 11), (engine::Vector2{5, 0}));
    EXPECT_EQ(EditorGrid::CellPosition(11, 11), (engine::Vector2{-4.5f, -0.866f}));
    EXPECT_EQ(EditorGrid::CellPosition(3, 4), (engine::Vector2{1, 0}));  // even width: -2 to 1
}

TEST(EditorGridTest, NeighboursComeLeftRightLowerUpperAndStopAtTheEdges) {
    struct Case {
        int cell;
        std::array<int, 6> around;
    };
    // A 4 x 3 grid: row 0 cells 0-3, row 1 (half right) 4-7, row 2 8-11.
    const Case cases[] = {
        {5, {4, 6, 9, 10, 1, 2}},      // odd row: its diagonals are its own column and the next
        {9, {8, 10, -1, -1, 4, 5}},    // even row at the bottom
        {1, {0, 2, 4, 5, -1, -1}},     // even row at the roof
        {0, {-1, 1, -1, 4, -1, -1}},   // the corner
        {7, {6, -1, 11, -1, 3, -1}},   // odd row's right end
    };
    for (const Case& c : cases) EXPECT_EQ(EditorGrid::Neighbours(c.cell, 4, 3), c.around) << c.cell;
}

TEST(EditorGridTest, APointFindsTheCellItLiesOnAndNothingInTheGapsForAFineProbe) {
    EXPECT_EQ(EditorGrid::CellAt(EditorGrid::CellPosition(13, 11) + engine::Vector2{0.3f, 0.2f}, 11, 64, 0.001f), 13);
    // Between cells 0, 1 and 11 lies a gap that only the brush's coarser centre probe reaches.
    const engine::Vector2 gap{-4.5f, -0.2887f};
    EXPECT_EQ(EditorGrid::CellAt(gap, 11, 64, 0.001f), EditorGrid::noCell);
    EXPECT_NE(EditorGrid::CellAt(gap, 11, 64, 0.0866f), EditorGrid::noCell);
    EXPECT_EQ(EditorGrid::CellAt({-7, 0}, 11, 64, 0.0866f), EditorGrid::noCell);  // beside the grid
}

struct ShiftCase {
    const char* what;
    GridDirection direction;
    int amount;
    const char* after;
};

TEST(EditorGridTest, MovesShiftTheLevelAndLoseWhatPassesAnEdge) {
    const std::vector<CellCode> level = Codes("abcd efab cdef");
    const ShiftCase cases[] = {
        {"left", GridDirection::Left, 1, "bcd. fab. def."},
        {"right by two", GridDirection::Right, 2, "..ab ..ef ..cd"},
        {"top", GridDirection::Top, 1, "efab cdef ...."},
        {"bottom", GridDirection::Bottom, 1, ".... abcd efab"},
        {"right past the grid", GridDirection::Right, 4, ".... .... ...."},
    };
    for (const ShiftCase& c : cases)
        EXPECT_EQ(Text(EditorGrid::Moved(level, 4, c.direction, c.amount), 4), c.after) << c.what;
}

TEST(EditorGridTest, InsertsAddEmptyColumnsOrRowsAtTheirSide) {
    const std::vector<CellCode> level = Codes("abc def");
    EXPECT_EQ(Text(EditorGrid::Inserted(level, 3, 2, GridDirection::Left, 2), 5), "..abc ..def");
    EXPECT_EQ(Text(EditorGrid::Inserted(level, 3, 2, GridDirection::Right, 1), 4), "abc. def.");
    EXPECT_EQ(Text(EditorGrid::Inserted(level, 3, 2, GridDirection::Top, 1), 3), "... abc def");
    EXPECT_EQ(Text(EditorGrid::Inserted(level, 3, 2, GridDirection::Bottom, 2), 3), "abc def ... ...");
}

TEST(EditorGridTest, DeletesDropTheColumnsOrRowsOfTheirSide) {
    const std::vector<CellCode> level = Codes("abc def abc");
    EXPECT_EQ(Text(EditorGrid::Deleted(level, 3, 3, GridDirection::Left, 1), 2), "bc ef bc");
    EXPECT_EQ(Text(EditorGrid::Deleted(level, 3, 3, GridDirection::Right, 2), 1), "a d a");
    EXPECT_EQ(Text(EditorGrid::Deleted(level, 3, 3, GridDirection::Top, 2), 3), "abc");
    EXPECT_EQ(Text(EditorGrid::Deleted(Codes("abc def bca"), 3, 3, GridDirection::Bottom, 1), 3), "abc def");
}

TEST(EditorGridTest, SizesLeavingTwoTo256AndAmountsBelowOneAreRefused) {
    struct Case {
        const char* what;
        int width, height;
        GridDirection direction;
        int amount;
        bool grow;
        const char* message;  // empty: allowed
        EditorStatusColor color;
    };
    const Case cases[] = {
        {"ten rows on 250", 64, 250, GridDirection::Top, 10, true, "적용 가능한 크기는\n2 ~ 256 입니다.", EditorStatusColor::Red},
        {"six rows on 250", 64, 250, GridDirection::Top, 6, true, "", EditorStatusColor::White},
        {"ten columns off 11", 11, 64, GridDirection::Left, 10, false, "적용 가능한 크기는\n2 ~ 256 입니다.", EditorStatusColor::Red},
        {"nine columns off 11", 11, 64, GridDirection::Right, 9, false, "", EditorStatusColor::White},
        {"an amount of 0", 11, 64, GridDirection::Bottom, 0, true, "1 이상의 값을 입력하세요.", EditorStatusColor::Yellow},
    };
    for (const Case& c : cases) {
        const auto refused = EditorGrid::ResizeRefusal(c.width, c.height, c.direction, c.amount, c.grow);
        if (!*c.message) {
            EXPECT_FALSE(refused) << c.what;
            continue;
        }
        ASSERT_TRUE(refused) << c.what;
        EXPECT_EQ(refused->text, c.message) << c.what;
        EXPECT_EQ(refused->color, c.color) << c.what;
    }
}

TEST(EditorGridTest, TheBucketTakesTheJoinedCellsOfTheSameCodeOnly) {
    // Red bubbles joined to the start, a red stone among them, and a red bubble cut off by a green one.
    const std::vector<CellCode> level = Codes("aaS. .a.. c.ca");
    const std::vector<int> region = EditorGrid::SameCodeRegion(level, 4, 3, 0);
    EXPECT_EQ(std::set<int>(region.begin(), region.end()), (std::set<int>{0, 1, 5}));
    EXPECT_EQ(region.front(), 0);
    // A stone compares without its colour: stones of any drawn colour are one region.
    std::vector<CellCode> stones = Codes("SS");
    stones[1].color0 = 5;
    EXPECT_EQ(EditorGrid::SameCodeRegion(stones, 2, 1, 0).size(), 2u);
}

TEST(EditorGridTest, TheBucketFillsAWholeLargeGridWithoutDeepCalls) {
    for (int side : {64, 256}) {
        const std::vector<CellCode> empty(static_cast<std::size_t>(side * side));
        const std::vector<int> region = EditorGrid::SameCodeRegion(empty, side, side, side * side / 2 + 3);
        EXPECT_EQ(region.size(), static_cast<std::size_t>(side * side)) << side;
    }
}

TEST(EditorGridTest, TheLineTakesTheCellsTheRayCrossesInOrder) {
    // Along row 0 from cell 0 to the centre of cell 5.
    EXPECT_EQ(EditorGrid::LineCells(0, EditorGrid::CellPosition(5, 11), 11, 64), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Straight down through the zigzag of rows: each row's cell, one or two of them where the ray passes
    // between two.
    const std::vector<int> down = EditorGrid::LineCells(5, EditorGrid::CellPosition(44 + 5, 11), 11, 64);
    EXPECT_EQ(down.front(), 5);
    EXPECT_EQ(down.back(), 49);
    for (int row = 0; row <= 4; ++row) {
        const bool crossed = std::any_of(down.begin(), down.end(), [row](int cell) { return cell / 11 == row; });
        EXPECT_TRUE(crossed) << row;
    }
}

TEST(EditorGridTest, CellsCompareByWhatTheyShow) {
    EXPECT_EQ(EditorGrid::CompareCode(CellCode{true, 0, -1, 3, -1}).Format(), "O00-10x");
    EXPECT_EQ(EditorGrid::CompareCode(CellCode{true, 2, -1, 0, 4}).Format(), "O02-104");
    EXPECT_EQ(EditorGrid::CompareCode(CellCode{false, 1, 7, 5, 2}).Format(), "X-1-10x");
}

}  // namespace
