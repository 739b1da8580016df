/*
 * Turns the CSV text of the gallery catalogue into rows, or into one reason for refusing it. Parse
 * checks the size, the CSV reader's report, the header's columns and then the rows in order, and
 * stops at the first failure. The rows move into the result only after the last check, so a result
 * with an error carries no rows. Cell values quoted in an error go through ForLog first.
 */
#include "services/GalleryCatalogue.h"

#include <algorithm>
#include <cstdio>

#include "foundation/CSVReader.h"
#include "foundation/ServerDefine.h"

namespace {

constexpr std::string_view kNo = "No";
constexpr std::string_view kTheme = "Theme";
constexpr std::string_view kVideo = "Video";

std::string Refusal(size_t row, std::string_view why) { return "row " + std::to_string(row) + ": " + std::string(why); }

}  // namespace

bool GalleryCatalogue::IsTheme(std::string_view theme) {
    return std::find(ServerDefine::JigsawThemes.begin(), ServerDefine::JigsawThemes.end(), theme) != ServerDefine::JigsawThemes.end();
}

GalleryCatalogue::Parsed GalleryCatalogue::Parse(std::string_view text) {
    Parsed parsed;
    if (text.size() > kMaxBytes) {
        parsed.error = "the catalogue is larger than " + std::to_string(kMaxBytes) + " bytes";
        return parsed;
    }
    CsvReport report;
    CsvRows rows = CSVReader::ReadText(text, report);
    if (!report.error.empty()) {
        parsed.empty = true;
        parsed.error = "lines : Empty !! (" + report.error + ")";
        return parsed;
    }
    // A leading UTF-8 byte order mark would stick to the first column's name, and "No" would not
    // be found there.
    const std::string_view body = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    const std::vector<std::string_view> header = CSVReader::SplitFields(CSVReader::SplitLines(body).front());
    for (std::string_view column : {kNo, kTheme, kVideo})
        if (std::find(header.begin(), header.end(), column) == header.end()) {
            parsed.error = "the catalogue has no column \"" + std::string(column) + "\"";
            return parsed;
        }
    if (rows.empty()) {
        parsed.error = "the catalogue lists no picture";
        return parsed;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t place = i + 1;
        const CsvRow& row = rows[i];
        const CsvValue& number = CsvField(row, kNo);
        // The range test comes before the cast, since a negative number would turn into a huge
        // size_t. It also caps the catalogue at 9999 rows. Numbers 1, 2, 4 fail at row 3, where 3
        // is due.
        if (!number.IsInt() || !IsNumber(number.ToInt()) || static_cast<size_t>(number.ToInt()) != place) {
            parsed.error = Refusal(place, "\"No\" is " + ForLog(number.ToString(), 24) + ", not " + std::to_string(place));
            return parsed;
        }
        const CsvValue& theme = CsvField(row, kTheme);
        if (!theme.IsText() || !IsTheme(theme.Text())) {
            parsed.error = Refusal(place, "\"Theme\" " + ForLog(theme.ToString(), 40) + " is none of the jigsaw themes");
            return parsed;
        }
    }
    parsed.rows = std::move(rows);
    return parsed;
}

std::string ForLog(std::string_view text, size_t maxBytes) {
    std::string out;
    for (unsigned char c : text) {
        std::string piece;
        if (c == '\\') {
            piece = "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            piece = hex;
        } else {
            piece.assign(1, static_cast<char>(c));
        }
        // Pieces go in whole, so a cut never splits an escape: with 22 bytes written and a limit
        // of 24, a 4-byte "\x1B" is left out. The dots come on top of the limit.
        if (out.size() + piece.size() > maxBytes) return out + "...";
        out += piece;
    }
    return out;
}
