/*
 * Turns the first data row of a level file into a LevelData record, or refuses it with a reason.
 * Reading by path leads to reading text, which leads to the row parser, so every route passes the
 * same checks. The row parser fills a local record column by column, stops at the first failure,
 * runs Validate over the result and only then moves it to the caller. The helpers return false and
 * fill the error text themselves, which lets the calls be chained with short-circuit operators.
 */
#include "game/LevelDataReader.h"

#include <optional>
#include <utility>

#include "engine/platform/Files.h"
#include "foundation/CSVReader.h"

namespace {


// A column the game needs; its absence makes the file unplayable.
bool Required(const CsvRow& row, std::string_view column, std::string& text, std::string& error) {
    auto found = row.find(column);
    if (found == row.end()) {
        error = "the level file has no column " + std::string(column);
        return false;
    }
    text = found->second.ToString();
    return true;
}

bool WholeNumber(std::string_view column, const std::string& text, int& out, std::string& error) {
    if (!CsvValue::TryParseInt(text, out)) {
        error = std::string(column) + " " + QuotedText(text) + " is not a whole number";
        return false;
    }
    return true;
}

// The number is parsed only when the column exists, so the error names the first thing that went
// wrong.
bool RequiredNumber(const CsvRow& row, std::string_view column, int& out, std::string& error) {
    std::string text;
    return Required(row, column, text, error) && WholeNumber(column, text, out, error);
}

// LEVEL, GROUP_COLOR and MATCH_RATE belong to the editor; the game never refuses a level for them.
int OptionalNumber(const CsvRow& row, std::string_view column) {
    auto found = row.find(column);
    return found == row.end() ? 0 : found->second.ToInt(0);
}

// Splits the text at ';' and appends one cell per code, so the list must come in empty for the
// positions in the error text to be right. gridX must be at least 1 because the error text divides
// by it. The number of codes is not compared with the grid size; CellAt gives an empty cell past
// the end of a short list.
bool ParseCells(const std::string& text, int gridX, std::vector<CellCode>& cells, std::string& error) {
    if (text.empty()) return true;  // no codes: an empty board
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(';', start);
        // The last code has no ';' after it and runs to the end of the text. A text that ends in
        // ';' therefore has one more code, an empty one, which is parsed like the others.
        std::string_view code = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        CellCode cell;
        std::string codeError;
        if (!CellCode::Parse(code, cell, codeError)) {
            // The cells read so far give the index of the failing code: with 25 read and a width
            // of 11, the error names row 2, column 3, both counted from 0.
            std::size_t index = cells.size();
            error = "CELL code " + std::to_string(index) + " (row " + std::to_string(index / gridX) + ", column " +
                    std::to_string(index % gridX) + "): " + codeError;
            return false;
        }
        cells.push_back(cell);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// Both ends belong to the range. The error text is written only on failure.
bool InRange(std::string_view what, int value, int low, int high, std::string& error) {
    if (value >= low && value <= high) return true;
    error = std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
            std::to_string(high);
    return false;
}

}  // namespace

bool LevelDataReader::Parse(const CsvRows& rows, LevelData& out, std::string& error) {
    if (rows.empty()) {
        error = "the level file has no data row";
        return false;
    }
    return Parse(rows.front(), out, error);
}

bool LevelDataReader::Parse(const CsvRow& row, LevelData& out, std::string& error) {
    // Everything is gathered here rather than in `out`, so a failure halfway leaves the caller's
    // record untouched.
    LevelData level;
    level.level = OptionalNumber(row, "LEVEL");
    level.groupColor = OptionalNumber(row, "GROUP_COLOR");
    if (auto rate = row.find("MATCH_RATE"); rate != row.end()) level.matchRate = rate->second.ToString();

    // The size first: without GRID_X the level is the editor's first preset, 11 x 64.
    level.hasGridSize = row.contains("GRID_X");
    // GRID_X decides alone: with it, GRID_Y is required as well; without it, a GRID_Y in the file
    // is ignored and the default size applies.
    if (level.hasGridSize) {
        if (!row.contains("GRID_Y")) {
            error = "the level file has GRID_X but no GRID_Y";
            return false;
        }
        if (!RequiredNumber(row, "GRID_X", level.gridX, error) || !RequiredNumber(row, "GRID_Y", level.gridY, error))
            return false;
    } else {
        level.gridX = LevelData::NormalWidth;
        level.gridY = LevelData::NormalHeight;
    }
    // This has to come before the cells are parsed, since ParseCells divides by the width when it
    // reports a bad code. Validate repeats the range check later, too late for that.
    if (level.gridX < 1 || level.gridY < 1 || level.gridX > LevelData::MaxGridSize || level.gridY > LevelData::MaxGridSize) {
        error = "the level is " + std::to_string(level.gridX) + " x " + std::to_string(level.gridY) +
                "; the board holds levels of at most 64 x 64";
        return false;
    }

    std::string cells, launch, rewardItem;
    if (!Required(row, "CELL", cells, error) || !ParseCells(cells, level.gridX, level.cells, error)) return false;
    if (!RequiredNumber(row, "BUBBLE_COUNT", level.bubbleCount, error)) return false;
    if (!Required(row, "BUBBLE_COLOR", launch, error)) return false;
    // The setter only says yes or no, so the reason is put together here. An empty text passes and
    // gives an empty colour queue.
    if (!level.SetLaunchColorText(launch)) {
        error = "BUBBLE_COLOR " + QuotedText(launch) + " is not \"x\" and colour digits 0 to 5";
        return false;
    }
    if (!RequiredNumber(row, "LEVEL_DIFFICULTY", level.levelDifficulty, error)) return false;
    if (!RequiredNumber(row, "STAR_SCORE_0", level.starScore[0], error) ||
        !RequiredNumber(row, "STAR_SCORE_1", level.starScore[1], error) ||
        !RequiredNumber(row, "STAR_SCORE_2", level.starScore[2], error) ||
        !RequiredNumber(row, "STAR_MAX", level.starMax, error))
        return false;
    if (!RequiredNumber(row, "REWARD_COIN", level.rewardCoin, error)) return false;
    if (!Required(row, "REWARD_ITEM", rewardItem, error)) return false;
    if (!level.SetRewardItemText(rewardItem)) {
        error = "REWARD_ITEM " + QuotedText(rewardItem) + " is not \"x\" and four digits";
        return false;
    }
    // The letters are taken as they stand; Validate checks their number and spelling.
    if (!Required(row, "ITEM", level.item, error)) return false;
    // Runs last because it looks at the finished record, and before the move so that a refused
    // level never reaches the caller.
    if (!Validate(level, error)) return false;
    out = std::move(level);
    return true;
}

bool LevelDataReader::ParseText(std::string_view text, LevelData& out, std::string& error) {
    return Parse(CSVReader::ReadText(text), out, error);
}

bool LevelDataReader::ReadFile(const std::string& path, LevelData& out, std::string& error) {
    std::optional<std::string> text = engine::Files::ReadAllText(path);
    // Only a failed read ends here. A file that exists but is empty still goes on to the parser.
    if (!text) {
        error = "no level file at " + path;
        return false;
    }
    return ParseText(*text, out, error);
}

// Takes a record from any source, not just one that was parsed, so it also checks values that the
// text parsers have already limited, such as the launch colours and reward counts.
bool LevelDataReader::Validate(const LevelData& level, std::string& error) {
    if (!InRange("GRID_X", level.gridX, 1, LevelData::MaxGridSize, error) ||
        !InRange("GRID_Y", level.gridY, 1, LevelData::MaxGridSize, error))
        return false;
    if (!InRange("BUBBLE_COUNT", level.bubbleCount, 0, 1 << 30, error)) return false;
    if (!InRange("LEVEL_DIFFICULTY", level.levelDifficulty, 0, LevelData::MaxDifficulty, error)) return false;
    if (!InRange("REWARD_COIN", level.rewardCoin, 0, 1 << 30, error)) return false;
    // Nine is the limit because RewardItemText writes each count as one character; 10 would come
    // out as ':' and could not be read back.
    for (int count : level.rewardItem)
        if (!InRange("REWARD_ITEM count", count, 0, 9, error)) return false;
    for (int color : level.launchColors)
        if (!InRange("BUBBLE_COLOR colour", color, 0, CellCode::MaxColor, error)) return false;
    // Five is the minimum, not the exact length: a longer text passes as long as each of its
    // letters is 'O' or 'X'.
    if (level.item.size() < LevelData::ItemSlotCount) {
        error = "ITEM " + QuotedText(level.item) + " has fewer than 5 letters";
        return false;
    }
    for (char c : level.item) {
        if (c != 'O' && c != 'X') {
            error = "ITEM " + QuotedText(level.item) + " holds a letter other than \"O\" and \"X\"";
            return false;
        }
    }
    for (std::size_t i = 0; i < level.cells.size(); ++i) {
        const CellCode& cell = level.cells[i];
        // Each of the four fields may go down to -1; the upper limits come from CellCode, one for
        // base kinds, one for overlay kinds and one shared by both colours.
        bool ok = cell.baseKind >= -1 && cell.baseKind <= CellCode::MaxBaseKind && cell.overlayKind >= -1 &&
                  cell.overlayKind <= CellCode::MaxOverlayKind && cell.color0 >= -1 && cell.color0 <= CellCode::MaxColor &&
                  cell.color1 >= -1 && cell.color1 <= CellCode::MaxColor;
        if (!ok) {
            error = "cell " + std::to_string(i) + " holds a kind or colour the board does not know";
            return false;
        }
    }
    return true;
}
