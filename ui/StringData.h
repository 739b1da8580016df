#pragma once
// The string table "StringData": a header of column names (one column per language, found by name), then
// one row per text. Every cell is kept as the text it is: the typed CSV reader would turn a text such as
// "100" into a number and drop the columns a short row has no field for, and a label must never lose its
// text that way. The lines, fields and quotes are split exactly as the CSV reader splits them, so a line
// whose first field is empty is no row here either.
#include <string>
#include <string_view>
#include <vector>

class StringData final {
public:
    static constexpr std::string_view fileName = "StringData";

    // The shipped table from the resources. A table that is missing, empty, holds no text row or is too
    // large to be a string table is logged once, naming the file; the game then shows every text's key.
    static StringData Load();
    // A table already in memory.
    static StringData Parse(std::string_view csv);

    const std::vector<std::string>& columns() const { return header; }
    // The file it was read from ("" for a table parsed from memory).
    const std::string& file() const { return source; }
    int rowCount() const { return static_cast<int>(rows.size()); }
    // The column's place in the header, -1 when the table has no such column.
    int ColumnIndex(std::string_view column) const;
    // The fields of data row `row` (as many as its line has, at most one per column).
    const std::vector<std::string>& Row(int row) const { return rows.at(static_cast<size_t>(row)); }

    // The text of column `column` in data row `row`; when the row ends before that column (or the table
    // has none), the text of column `fallback`; when it has neither, the row's key (its first field), so
    // that a short row shows a word to report instead of a blank.
    const std::string& Cell(int row, int column, int fallback) const;

private:
    std::string source;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};
