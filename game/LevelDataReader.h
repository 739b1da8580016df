#pragma once
// Reads a level data file for the game and the editor. A file that cannot be played (missing, no data
// row, a malformed cell code or number, a size beyond the cell store) is refused with the reason, so that
// the caller can log it and keep the level from starting; nothing in a broken file can crash the game.
#include <string>
#include <string_view>

#include "foundation/CSVReader.h"
#include "foundation/CsvValue.h"
#include "game/LevelData.h"

class LevelDataReader final {
public:
    LevelDataReader() = delete;

    // The rows that CSVReader gives for a level file; the first row is the level. `out` is written only
    // when the level reads whole; otherwise `error` tells why.
    static bool Parse(const CsvRows& rows, LevelData& out, std::string& error);
    static bool Parse(const CsvRow& row, LevelData& out, std::string& error);
    // The rows with what their read found (CSVReader's report): a file that was not there, could not be
    // read or holds a quoted field that never closes is refused before its columns are looked at, and the
    // reason names the file (and the line).
    static bool Parse(const CsvReport& read, const CsvRows& rows, LevelData& out, std::string& error);
    // A level file's text, and a level file by path (the editor and the authoring commands).
    static bool ParseText(std::string_view text, LevelData& out, std::string& error);
    static bool ReadFile(const std::string& path, LevelData& out, std::string& error);

    // Whether a level record can be written and read: the checks the reader makes on every file, so that
    // the writer never writes a file the reader would refuse.
    static bool Validate(const LevelData& level, std::string& error);
    // Whether the game can play it: on top of Validate, a code for every one of the GRID_X x GRID_Y cells
    // (the editor pads a shorter CELL, the game does not guess) and at least one bubble (an empty board
    // clears itself as it starts). The editor saves and loads drafts the game refuses.
    static bool Playable(const LevelData& level, std::string& error);
};
