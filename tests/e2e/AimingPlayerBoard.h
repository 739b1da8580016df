#pragma once
// What the aiming player makes of the board it sees: each cell's bubble, kinds and colours, read off the
// cells as a player reads them off the screen, and what a shot of one colour coming to rest in an empty cell
// would do there. A group of three or more of the shot's colour pops (a two-colour bubble joins by either
// colour, chains, webs and ice peel off instead), whatever then hangs neither from the roof nor from a cloud
// drops, a neighbouring black hole swallows the shot, a neighbouring mask takes it and a neighbouring cloud
// pops. The turn-end specials are left out: the player only needs to rank its shots, not to foresee them.
#include <array>
#include <string>
#include <vector>

class CellControl;

class AimingPlayerBoard {
public:
    struct Cell {
        bool on = false;
        int base = -1;
        int overlay = -1;
        std::array<int, 2> colors{-1, -1};
        int specialCount = -1;  // a curtain's 1 open / 0 closed, a mask's state
    };

    // What a shot would do and the board it would leave.
    struct Landing {
        int worth = 0;
        int goalsRemoved = 0;  // goal bubbles popped or dropped
        bool swallowed = false;
        bool popped = false;   // it made a group of three or more
        std::vector<Cell> after;
    };

    AimingPlayerBoard(int width, int rows);
    // The level's columns of the store (cell number = row * 64 + column), down to the last row that holds a
    // bubble and one row more for the shots that come to rest below it.
    static AimingPlayerBoard Read(const std::vector<CellControl*>& store, int width);
    // Rows of text, one character a cell from the roof down: a digit is a bubble of that colour, 'S' a stone,
    // 'I' an iron, 'H' a black hole, 'C' a cloud, '.' an empty cell; spaces are ignored.
    static AimingPlayerBoard FromRows(const std::vector<std::string>& rows);

    int width() const { return columns; }
    int rows() const { return static_cast<int>(cells.size()) / columns; }
    // The board's own index of a cell: row * width + column.
    int Index(int row, int column) const { return row * columns + column; }
    const Cell& At(int index) const { return cells[static_cast<std::size_t>(index)]; }
    Cell& At(int index) { return cells[static_cast<std::size_t>(index)]; }
    // The bubbles left to clear: plain and two-colour bubbles, whatever covers them.
    int GoalCount() const;

    // A shot can come to rest in the cell: it lies in the roof row or beside a bubble.
    bool Touches(int index) const;
    // A shot of `color` coming to rest in the empty cell `index`.
    Landing Land(int index, int color) const;
    // The board with the cells of `landing` as it left them.
    AimingPlayerBoard After(const Landing& landing) const;

    // The board as rows of text for a failure message, three characters a cell in the letters of FromRows,
    // odd rows shifted half a cell (a two-colour bubble shows its first colour, a covered bubble its colour
    // in brackets); the cell `mark` (an index) shows as '*'.
    std::string Dump(int mark = -1) const;

private:
    int columns;
    std::vector<Cell> cells;

    std::array<int, 6> Around(int index) const;
    bool Matches(const Cell& cell, int color) const;
    // Bubbles on the board after the shot that neither the roof row nor a cloud holds.
    void Unheld(const std::vector<char>& present, std::vector<int>& out) const;
    // The group of `color` reached from `index`; with `passGlue` a glue-bearing bubble of the colour stops it.
    std::vector<int> Group(int index, int color, bool passGlue) const;
};
