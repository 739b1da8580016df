// The store's two CSV readers: a header given apart from the data, and every line a row.
#include <string>

#include "foundation/CSVReader.h"
#include "foundation/FileIO.h"

namespace {

// Strips every quote at both ends, not just one pair; quotes inside the field stay.
std::string_view TrimQuotes(std::string_view field) {
    while (!field.empty() && field.front() == FileIO::TRIM_CHARS[0]) field.remove_prefix(1);
    while (!field.empty() && field.back() == FileIO::TRIM_CHARS[0]) field.remove_suffix(1);
    return field;
}

// Quotes trimmed, backslash + 'n' made a line break, quotes trimmed again, other backslashes dropped.
std::string CleanField(std::string_view field) {
    field = TrimQuotes(field);
    std::string broken;
    for (size_t i = 0; i < field.size(); ++i) {
        // Must run before the backslashes are dropped below, or the two characters would leave a
        // plain "n" instead of a line break.
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
            broken += '\n';
            ++i;
        } else {
            broken += field[i];
        }
    }
    std::string text;
    for (char c : TrimQuotes(broken)) {
        if (c != '\\') text += c;
    }
    return text;
}

std::optional<CsvRow> ReadRow(const std::vector<std::string_view>& names, std::string_view line) {
    std::vector<std::string_view> fields = CSVReader::SplitFields(line);
    // Tests the field as it was cut, before CleanField trims its quotes.
    if (fields.empty() || fields[0].empty()) return std::nullopt;
    CsvRow row;
    for (size_t j = 0; j < names.size() && j < fields.size(); ++j) {
        row.insert_or_assign(std::string(names[j]), CsvValue::Parse(CleanField(fields[j])));
    }
    return row;
}

}  // namespace

CsvRows FileIO::CSVRead(std::string_view column, std::string_view source) {
    std::vector<std::string_view> names = CSVReader::SplitFields(column);
    CsvRows rows;
    for (std::string_view line : CSVReader::SplitLines(source)) {
        // Skipped lines leave no gap, so a row's index can differ from its line number.
        if (std::optional<CsvRow> row = ReadRow(names, line)) rows.push_back(std::move(*row));
    }
    return rows;
}

// Looks at the first line alone; if its first field is empty the result is nullopt, and later
// lines are not tried.
std::optional<CsvRow> FileIO::CSVReadOneLine(std::string_view column, std::string_view source) {
    return ReadRow(CSVReader::SplitFields(column), CSVReader::SplitLines(source).front());
}
