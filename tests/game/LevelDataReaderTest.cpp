/*
 * Checks which level texts the reader accepts, and what it says about those it refuses. The
 * helpers write one well-formed 11 x 2 level and then replace or remove a single column, so that
 * each case differs from a good file in one place. Two gates are tested apart: ParseText refuses
 * text it cannot read, and Playable refuses a level that reads well but has too few codes or no
 * bubble.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "game/LevelDataReader.h"

namespace {

// 22 cells in all, the number that the expected error texts quote.
constexpr int kWidth = 11, kHeight = 2;

// A CELL text for the board of FileWith: `first`, then plain bubbles, `count` codes in all.
std::string Board(const std::vector<std::string>& first, int count = kWidth * kHeight) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Separators stand only between codes; a count of 0 gives an empty text.
        if (i > 0) text += ';';
        // A code has seven characters: O or X for the bubble flag, two for the base kind, two for
        // the overlay kind, one colour digit, and the second colour or x. The filler is thus a
        // bubble with neither base nor overlay, in colour 1. Entries of `first` beyond `count` are
        // left out.
        text += i < static_cast<int>(first.size()) ? first[static_cast<std::size_t>(i)] : "O-1-11x";
    }
    return text;
}

// A well-formed level file of kWidth x kHeight with one column's value replaced.
std::string FileWith(const std::string& column, const std::string& value) {
    LevelData level;
    level.gridX = kWidth;
    level.gridY = kHeight;
    // The same bubble as Board's filler code. WellFormedVariantsRead relies on this when it
    // searches for the written cells as text.
    level.cells.assign(kWidth * kHeight, CellCode{true, -1, -1, 1, -1});
    level.bubbleCount = 20;
    level.launchColors = {1, 2};
    level.starScore = {10, 20, 30};
    level.starMax = 40;
    // The row has its values in the order of LevelData::Columns, so one index serves both the
    // names and the values.
    std::vector<std::string> row = LevelFileWriter::DataRow(level);
    std::string header, data;
    for (std::size_t i = 0; i < LevelData::Columns.size(); ++i) {
        header += (i ? "," : "") + std::string(LevelData::Columns[i]);
        // The value goes in raw, without quoting. That lets a case plant an open quote, but a
        // comma in it would shift the columns after it. A name that is not a column changes
        // nothing.
        data += (i ? "," : "") + (LevelData::Columns[i] == column ? value : row[i]);
    }
    return header + "\n" + data + "\n";
}

std::string Without(const std::string& column) {
    // The placeholder value is removed again below; it only has to be free of commas so that it
    // splits as one field.
    std::string text = FileWith(column, "@");
    // drop the column's name and value
    std::string header = text.substr(0, text.find('\n'));
    std::string data = text.substr(text.find('\n') + 1);
    // The name must be one of LevelData::Columns, since the index stays at 0 when nothing matches.
    std::size_t index = 0;
    for (std::size_t i = 0; i < LevelData::Columns.size(); ++i)
        if (LevelData::Columns[i] == column) index = i;
    // Run on header and data with the same index, so the remaining names and values still line up.
    // It splits at every comma and knows no quotes, which suits the plain values written here.
    auto remove = [index](std::string line) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            std::size_t end = line.find(',', start);
            fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
            // The last field has no comma after it, so it is stored before the loop ends.
            if (end == std::string::npos) break;
            start = end + 1;
        }
        fields.erase(fields.begin() + static_cast<long>(index));
        std::string out;
        for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
        return out;
    };
    // The data line is cut at its newline first, or the break would stay attached to the last
    // field.
    return remove(header) + "\n" + remove(data.substr(0, data.find('\n'))) + "\n";
}

struct Malformed {
    const char* what;
    std::string text;
    const char* reason;  // a part of the error
};

TEST(LevelDataReaderTest, MalformedFilesAreRefusedWithTheirReason) {
    // The cell cases change one part of a code each: O05-10x has base kind 05, O-1300x has overlay
    // kind 30, and O02-13x has the two-colour base 02 but an x where its second colour belongs.
    // All of them keep 22 codes, so they get past the count check and fail on the code itself.
    const Malformed cases[] = {
        {"empty file", "", "no data row"},
        {"header only", "LEVEL,CELL\n", "no data row"},
        {"short cell code", FileWith("CELL", Board({"O-1-10x", "O-1-10"})), "not 7 characters"},
        {"non-digit colour", FileWith("CELL", Board({"O-1-1Ax"})), "colour digit"},
        {"colour above pink", FileWith("CELL", Board({"O-1-16x"})), "colour digit"},
        {"unknown base kind", FileWith("CELL", Board({"O05-10x"})), "base kind"},
        {"unknown overlay kind", FileWith("CELL", Board({"O-1300x"})), "overlay kind"},
        {"bad bubble flag", FileWith("CELL", Board({"Q-1-10x"})), "'O' or 'X'"},
        {"two-colour bubble without its second colour", FileWith("CELL", Board({"O02-13x"})), "second colour"},
        // More codes than the board has cells (counted before any is read), shots the top bar cannot show.
        {"a code past the grid", FileWith("CELL", Board({}, kWidth * kHeight + 1)), "CELL holds 23 codes, not the 22 of GRID_X 11 x GRID_Y 2"},
        {"a million codes", FileWith("CELL", Board({}, 1000000)), "CELL holds 1000000 codes, not the 22"},
        {"fewer than no shots", FileWith("BUBBLE_COUNT", "-1"), "BUBBLE_COUNT -1 is outside 0 to 999"},
        {"more shots than the top bar shows", FileWith("BUBBLE_COUNT", "1073741824"), "BUBBLE_COUNT 1073741824 is outside 0 to 999"},
        // The quote opens LEVEL and never closes: everything after it is one field.
        {"an unclosed quote", FileWith("LEVEL", "\"1"), "line 2: a quoted field never closes"},
        {"ITEM shorter than 5", FileWith("ITEM", "OOOO"), "ITEM"},
        {"ITEM with another letter", FileWith("ITEM", "OOOOA"), "ITEM"},
        {"REWARD_ITEM shorter than 5", FileWith("REWARD_ITEM", "x001"), "REWARD_ITEM"},
        {"REWARD_ITEM without its x", FileWith("REWARD_ITEM", "00010"), "REWARD_ITEM"},
        {"launch colour above pink", FileWith("BUBBLE_COLOR", "x017"), "BUBBLE_COLOR"},
        {"non-numeric shots", FileWith("BUBBLE_COUNT", "ten"), "BUBBLE_COUNT"},
        {"decimal star score", FileWith("STAR_SCORE_1", "2.5"), "STAR_SCORE_1"},
        {"non-numeric width", FileWith("GRID_X", "wide"), "GRID_X"},
        {"GRID_X without GRID_Y", Without("GRID_Y"), "GRID_Y"},
        {"wider than 64", FileWith("GRID_X", "65"), "at most 64 x 64"},
        {"taller than 64", FileWith("GRID_Y", "65"), "at most 64 x 64"},
        {"no width", FileWith("GRID_X", "0"), "at most 64 x 64"},
        {"difficulty beyond super hard", FileWith("LEVEL_DIFFICULTY", "4"), "LEVEL_DIFFICULTY"},
        {"no CELL column", Without("CELL"), "CELL"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        LevelData level;
        // No accepted file can give this value, as shots run from 0 to 999, so it reveals any
        // write to the level.
        level.bubbleCount = -5;
        std::string error;
        EXPECT_FALSE(LevelDataReader::ParseText(c.text, level, error));
        // Only a part of the message is compared, which leaves the rest of its wording free to
        // change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(level.bubbleCount, -5);  // nothing written
    }
}

// What reads but cannot be played: the editor keeps such drafts, the game refuses them.
TEST(LevelDataReaderTest, TheGamePlaysOnlyAFullBoardWithABubble) {
    // The single bubble sits in the last of the 22 cells, so the search for one has to go through
    // the whole board.
    std::vector<std::string> lone(kWidth * kHeight, "X-1-10x");
    lone.back() = "O-1-12x";
    const struct {
        const char* what;
        std::string text;
        const char* reason;  // "" when it can be played
    } cases[] = {
        {"a full board", FileWith("CELL", Board({})), ""},
        {"one bubble", FileWith("CELL", Board(lone)), ""},
        {"a code short of the grid", FileWith("CELL", Board({}, kWidth * kHeight - 1)), "CELL holds 21 codes, not the 22 of GRID_X 11 x GRID_Y 2"},
        {"no codes", FileWith("CELL", ""), "CELL holds 0 codes, not the 22"},
        {"a size without its codes", FileWith("GRID_Y", "3"), "CELL holds 22 codes, not the 33 of GRID_X 11 x GRID_Y 3"},
        {"no bubble", FileWith("CELL", Board(std::vector<std::string>(kWidth * kHeight, "X-1-10x"))), "CELL holds no bubble"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelData level;
        std::string error;
        // Each of these texts must read without error, even with too few codes. Too many codes are
        // refused already at this stage, as the 23-code case above shows.
        ASSERT_TRUE(LevelDataReader::ParseText(c.text, level, error)) << error;
        // An empty reason starts with the terminating zero, so this expects true just for the
        // cases without one.
        EXPECT_EQ(LevelDataReader::Playable(level, error), !*c.reason);
        if (*c.reason) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST(LevelDataReaderTest, WellFormedVariantsRead) {
    LevelData level;
    std::string error;
    // The x is a prefix and the digits after it are the colours, so a lone x gives an empty list.
    ASSERT_TRUE(LevelDataReader::ParseText(FileWith("BUBBLE_COLOR", "x"), level, error)) << error;
    EXPECT_TRUE(level.launchColors.empty());
    // Without a size the level is 11 x 64.
    std::string noSize = Without("GRID_X");
    // GRID_Y is still in the text, yet without GRID_X the default size counts, so the 22 codes are
    // swapped for 11 * 64 = 704. If the old board were not found, replace would throw.
    noSize.replace(noSize.find(Board({})), Board({}).size(), Board({}, 11 * 64));
    ASSERT_TRUE(LevelDataReader::ParseText(noSize, level, error)) << error;
    EXPECT_FALSE(level.hasGridSize);
    // The highest count allowed; one of the refused cases covers a number above it.
    ASSERT_TRUE(LevelDataReader::ParseText(FileWith("BUBBLE_COUNT", "999"), level, error)) << error;
    EXPECT_EQ(level.bubbleCount, 999);
    // Stones ignore their colour digit, but it must still be a colour.
    ASSERT_TRUE(LevelDataReader::ParseText(FileWith("CELL", Board({"O00-13x"})), level, error)) << error;
    // Base kind 00 is the stone, and its digit 3 is still stored as the first colour.
    EXPECT_EQ(level.cells[0].color0, 3);
}

TEST(LevelDataReaderTest, AMissingFileIsRefusedAsMissingNamingIt) {
    LevelData level;
    std::string error;
    EXPECT_FALSE(LevelDataReader::ReadFile(PLIMBERRY_TEST_BINARY_DIR "/no/LevelData_1.csv", level, error));
    // The whole message is compared here: the path as it was given, then the reason.
    EXPECT_EQ(error, PLIMBERRY_TEST_BINARY_DIR "/no/LevelData_1.csv: no such file");
}

}  // namespace
