/*
 * Turns CSV text into rows of strings and answers lookups by row and column. Load reads the
 * resource, has Parse split it, and returns the table even after logging a problem. A column name
 * goes through ColumnIndex first; its -1 for an unknown name can be passed straight to Cell, which
 * then tries the fallback column.
 */
#include "ui/StringData.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"

namespace {

// Cell returns a reference, so its empty answer must be an object that outlives the call.
const std::string kNoText;

}  // namespace

StringData StringData::Load() {
    const engine::TextAsset asset = engine::Resources::ReadText(std::string(fileName));
    StringData table = Parse(asset.text);
    table.source = asset.file;
    std::string problem = asset.error;
    // Parse leaves the header empty when there are fewer than two lines, so the raw text tells the
    // two cases apart.
    if (problem.empty() && table.header.empty()) problem = asset.text.empty() ? "empty" : "holds only its header line";
    // The first data row names the languages; the texts follow it.
    if (problem.empty() && table.rowCount() < 2) problem = "holds no text row";
    if (!problem.empty()) Debug::LogError("lines : Empty !! {0} ({1}): every text shows its key", asset.file, problem);
    return table;
}

StringData StringData::Parse(std::string_view csv) {
    // A byte order mark left in place would become part of the first column's name, and a search
    // for that name would fail.
    if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
    StringData table;
    const std::vector<std::string_view> lines = CSVReader::SplitLines(csv);
    if (lines.size() < 2) return table;
    for (std::string_view name : CSVReader::SplitFields(lines[0])) table.header.push_back(CSVReader::CleanField(name));

    for (size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string_view> fields = CSVReader::SplitFields(lines[l]);
        // As in every CSV file of the game, a line that begins with a comma is no row and takes no index.
        if (fields.empty() || fields[0].empty()) continue;
        // Fields beyond the header are dropped: 5 fields under 4 columns keep 4.
        const size_t count = std::min(fields.size(), table.header.size());
        std::vector<std::string> row;
        row.reserve(count);
        for (size_t j = 0; j < count; ++j) row.push_back(CSVReader::CleanField(fields[j]));
        if (count < table.header.size())
            Debug::LogWarning("{0} line {1} ({2}) has {3} of {4} fields: the missing texts show in English", fileName,
                              l + 1, row[0], count, table.header.size());
        table.rows.push_back(std::move(row));
    }
    return table;
}

int StringData::ColumnIndex(std::string_view column) const {
    const auto it = std::find(header.begin(), header.end(), column);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

const std::string& StringData::Cell(int row, int column, int fallback) const {
    if (row < 0 || row >= rowCount()) return kNoText;
    const std::vector<std::string>& fields = rows[static_cast<size_t>(row)];
    // Tested against this row's own length: with 2 fields, column 3 and fallback 1 give field 1,
    // while fallback -1 gives field 0.
    const auto has = [&fields](int index) { return index >= 0 && static_cast<size_t>(index) < fields.size(); };
    if (has(column)) return fields[static_cast<size_t>(column)];
    if (has(fallback)) return fields[static_cast<size_t>(fallback)];
    return fields.empty() ? kNoText : fields.front();
}
