#pragma once
// Writes a level data file in the one form the game reads: the header row of the 16 columns and one data
// row, through the game's CSV writer. The editor's save, the level-set generator and the tests all write
// through here.
#include <string>
#include <vector>

#include "game/LevelData.h"

class LevelFileWriter final {
public:
    LevelFileWriter() = delete;

    // The data row, column by column in file order.
    static std::vector<std::string> DataRow(const LevelData& level);
    // The whole file as text.
    static std::string ToText(const LevelData& level);
    // Writes the file at `path` whole or not at all: the text goes to a temporary file beside it that then
    // replaces the old file, so a failed write leaves the old level as it was. A level the game could not
    // play (larger than 64 x 64, unknown kinds, colours or letters) is refused and nothing is written.
    static bool Write(const std::string& path, const LevelData& level, std::string& error);
};
