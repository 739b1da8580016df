/*
 * Turns a LevelData into the two-row CSV text of a level file. Write validates first, then ToText
 * puts the column names and DataRow through the CSV writer, and the finished text goes to disk in
 * one call.
 */
#include "editor/LevelFileWriter.h"

#include <sstream>

#include "engine/platform/Files.h"
#include "foundation/CsvFileWriter.h"
#include "game/LevelDataReader.h"

namespace {

std::string CellText(const std::vector<CellCode>& cells) {
    std::string text;
    // Counts one separator per cell, one more than needed, since semicolons stand only between
    // cells; an empty list gives an empty text.
    text.reserve(cells.size() * (CellCode::Length + 1));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += ';';
        text += cells[i].Format();
    }
    return text;
}

}  // namespace

// The values match LevelData::Columns by position alone, so a column added or moved there must be
// changed here too.
std::vector<std::string> LevelFileWriter::DataRow(const LevelData& level) {
    return {std::to_string(level.level),
            CellText(level.cells),
            std::to_string(level.bubbleCount),
            level.LaunchColorText(),
            std::to_string(level.levelDifficulty),
            std::to_string(level.starScore[0]),
            std::to_string(level.starScore[1]),
            std::to_string(level.starScore[2]),
            std::to_string(level.starMax),
            std::to_string(level.rewardCoin),
            level.RewardItemText(),
            level.item,
            std::to_string(level.groupColor),
            level.matchRate,
            std::to_string(level.gridX),
            std::to_string(level.gridY)};
}

std::string LevelFileWriter::ToText(const LevelData& level) {
    std::ostringstream text;
    CsvFileWriter writer(text);
    std::vector<std::string> header(LevelData::Columns.begin(), LevelData::Columns.end());
    writer.WriteRow(header);
    writer.WriteRow(DataRow(level));
    // The writer is finished before the text is taken from the stream.
    writer.Dispose();
    return text.str();
}

bool LevelFileWriter::Write(const std::string& path, const LevelData& level, std::string& error) {
    if (!LevelDataReader::Validate(level, error)) return false;
    if (!engine::Files::WriteAllText(path, ToText(level))) {
        error = "could not write " + path;
        return false;
    }
    return true;
}
