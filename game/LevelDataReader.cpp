/*
 * Turns the text columns of a level file into a LevelData, or into a reason why the file is
 * refused. ParseText and ReadFile fetch rows and a read report, the report overload rejects
 * unreadable input, and the row overload converts the columns one after the other, stopping at the
 * first failure. The helpers share one convention: they return false and leave the reason in
 * error, so calls can be chained with || and &&. Validate closes each parse and also serves
 * records built elsewhere, while Playable adds the stricter conditions for starting a level.
 */
#include "game/LevelDataReader.h"

#include <algorithm>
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

// The && keeps a missing column and a malformed number apart: the conversion, with its own
// message, runs only when the column was found.
bool RequiredNumber(const CsvRow& row, std::string_view column, int& out, std::string& error) {
    std::string text;
    return Required(row, column, text, error) && WholeNumber(column, text, out, error);
}

// LEVEL, GROUP_COLOR and MATCH_RATE belong to the editor; the game never refuses a level for them.
int OptionalNumber(const CsvRow& row, std::string_view column) {
    auto found = row.find(column);
    return found == row.end() ? 0 : found->second.ToInt(0);
}

// A board of GRID_X x GRID_Y cells has one code for each, row by row; `exactly` also refuses fewer.
bool CellCountFits(std::size_t codes, int gridX, int gridY, bool exactly, std::string& error) {
    const std::size_t needed = static_cast<std::size_t>(gridX) * static_cast<std::size_t>(gridY);
    if (codes == needed || (!exactly && codes < needed)) return true;
    error = "CELL holds " + std::to_string(codes) + " codes, not the " + std::to_string(needed) + " of GRID_X " +
            std::to_string(gridX) + " x GRID_Y " + std::to_string(gridY);
    return false;
}

// Needs gridX and gridY of at least 1, for the count check and for the divisions in the error
// message. Cells read before a bad code stay in `cells`, so the caller must drop them on failure.
bool ParseCells(const std::string& text, int gridX, int gridY, std::vector<CellCode>& cells, std::string& error) {
    // The codes are counted before any is read, so that a CELL of millions of codes costs one pass over
    // the text instead of seconds and gigabytes of cells. Fewer codes than cells are the editor's: it fills
    // the rest of its grid with empty cells (the game refuses such a file, see Playable).
    const std::size_t codes = text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1;
    if (!CellCountFits(codes, gridX, gridY, false, error)) return false;
    if (codes == 0) return true;
    cells.reserve(codes);
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(';', start);
        std::string_view code = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        CellCode cell;
        std::string codeError;
        if (!CellCode::Parse(code, cell, codeError)) {
            // Every code read so far was appended, so the list's size is the index of the failing
            // one. With 11 columns, index 25 is reported as row 2, column 3, both counted from 0.
            std::size_t index = cells.size();
            error = "CELL code " + std::to_string(index) + " (row " + std::to_string(index / gridX) + ", column " +
                    std::to_string(index % gridX) + "): " + codeError;
            return false;
        }
        cells.push_back(cell);
        // No further ';' means this was the last code; the test comes after the append so that
        // this code is kept too.
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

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

// Fills a local record and moves it into `out` as the last step, so a failure at any column leaves
// the caller's level untouched.
bool LevelDataReader::Parse(const CsvRow& row, LevelData& out, std::string& error) {
    LevelData level;
    level.level = OptionalNumber(row, "LEVEL");
    level.groupColor = OptionalNumber(row, "GROUP_COLOR");
    // Without the column, matchRate keeps its default "1"; the text is not checked as a number.
    if (auto rate = row.find("MATCH_RATE"); rate != row.end()) level.matchRate = rate->second.ToString();

    // The size first: without GRID_X the level is the editor's first preset, 11 x 64.
    level.hasGridSize = row.contains("GRID_X");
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
    // This has to come before the cells are parsed: ParseCells multiplies and divides by these
    // sizes, and the limit also caps the codes it accepts at 64 x 64 = 4096. Validate repeats the
    // range for records that did not pass through here.
    if (level.gridX < 1 || level.gridY < 1 || level.gridX > LevelData::MaxGridSize || level.gridY > LevelData::MaxGridSize) {
        error = "the level is " + std::to_string(level.gridX) + " x " + std::to_string(level.gridY) +
                "; the board holds levels of at most 64 x 64";
        return false;
    }

    std::string cells, launch, rewardItem;
    if (!Required(row, "CELL", cells, error) || !ParseCells(cells, level.gridX, level.gridY, level.cells, error)) return false;
    if (!RequiredNumber(row, "BUBBLE_COUNT", level.bubbleCount, error)) return false;
    if (!Required(row, "BUBBLE_COLOR", launch, error)) return false;
    // "x0125" queues the colours 0, 1, 2 and 5 in that order, while a bare "x" is an empty queue.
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
    // One digit per booster: "x0010" gives the counts 0, 0, 1 and 0.
    if (!level.SetRewardItemText(rewardItem)) {
        error = "REWARD_ITEM " + QuotedText(rewardItem) + " is not \"x\" and four digits";
        return false;
    }
    // Any text is taken over here; its length and letters are checked in Validate.
    if (!Required(row, "ITEM", level.item, error)) return false;
    if (!Validate(level, error)) return false;
    out = std::move(level);
    return true;
}

bool LevelDataReader::ParseText(std::string_view text, LevelData& out, std::string& error) {
    CsvReport read;
    const CsvRows rows = CSVReader::ReadText(text, read);
    return Parse(read, rows, out, error);
}

bool LevelDataReader::ReadFile(const std::string& path, LevelData& out, std::string& error) {
    CsvReport read;
    const CsvRows rows = CSVReader::ReadFile(path, read);
    return Parse(read, rows, out, error);
}

bool LevelDataReader::Parse(const CsvReport& read, const CsvRows& rows, LevelData& out, std::string& error) {
    // A text in memory has no file to name; an empty one is simply a file without a data row.
    const bool named = !read.file.empty();
    // The read error is looked at only for a named file; an unnamed text goes on to the quote and
    // row checks.
    if (named && !read.error.empty()) {
        error = read.file + ": " + read.error;
        return false;
    }
    // Everything after the quote is one field: the columns would only be found missing or shifted.
    if (read.unclosedQuoteLine > 0) {
        error = (named ? read.file + " " : std::string()) + "line " + std::to_string(read.unclosedQuoteLine) +
                ": a quoted field never closes";
        return false;
    }
    // Resolves to the overload for rows, which takes the first one. Its reason does not know the
    // file, so the name is put in front here.
    if (!Parse(rows, out, error)) {
        if (named) error = read.file + ": " + error;
        return false;
    }
    return true;
}

// Stops at the first broken rule, so error describes one problem even when there are several. The
// size check must stay ahead of the cell count, which relies on positive sizes.
bool LevelDataReader::Validate(const LevelData& level, std::string& error) {
    if (!InRange("GRID_X", level.gridX, 1, LevelData::MaxGridSize, error) ||
        !InRange("GRID_Y", level.gridY, 1, LevelData::MaxGridSize, error))
        return false;
    if (!InRange("BUBBLE_COUNT", level.bubbleCount, 0, LevelData::MaxBubbleCount, error)) return false;
    if (!InRange("LEVEL_DIFFICULTY", level.levelDifficulty, 0, LevelData::MaxDifficulty, error)) return false;
    // The upper bound is 1073741824, which still fits an int.
    if (!InRange("REWARD_COIN", level.rewardCoin, 0, 1 << 30, error)) return false;
    for (int count : level.rewardItem)
        if (!InRange("REWARD_ITEM count", count, 0, 9, error)) return false;
    for (int color : level.launchColors)
        if (!InRange("BUBBLE_COLOR colour", color, 0, CellCode::MaxColor, error)) return false;
    // Only a minimum: more than five letters are accepted, provided that each is 'O' or 'X'.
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
    // Too few cells pass here, so that an unfinished draft can still be saved and loaded.
    if (!CellCountFits(level.cells.size(), level.gridX, level.gridY, false, error)) return false;
    for (std::size_t i = 0; i < level.cells.size(); ++i) {
        const CellCode& cell = level.cells[i];
        // The kinds and colours each accept -1 as well as the values from 0 up to their maximum.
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

bool LevelDataReader::Playable(const LevelData& level, std::string& error) {
    // Validate runs first because the exact count needs sizes already known to be in range. Past
    // this line the list cannot be empty, since even a 1 x 1 board needs one code.
    if (!Validate(level, error) || !CellCountFits(level.cells.size(), level.gridX, level.gridY, true, error)) return false;
    // A board without a bubble is cleared the moment it starts, with every star and reward.
    if (std::none_of(level.cells.begin(), level.cells.end(), [](const CellCode& cell) { return cell.bubbleOn; })) {
        error = "CELL holds no bubble: the level would clear itself as it starts";
        return false;
    }
    return true;
}
