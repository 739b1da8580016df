#include "foundation/CSVReader.h"

#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/Debug.h"

namespace {

// Level names and folders come from the game and the editor; none may climb out of its folder.
bool IsInsideFolder(std::string_view path) { return engine::Files::StaysInside(path); }

// A file handed over by path (the editor's level folder, a tool's argument), capped as the resources are.
std::string LoadFile(const std::string& path, CsvReport& report) {
    report.file = path;
    if (!engine::Files::Exists(path)) {
        report.error = "no such file";
        return {};
    }
    std::optional<std::string> text = engine::Files::ReadAllText(path, engine::Resources::kMaxTextBytes);
    if (!text) report.error = "not a regular file of at most " + std::to_string(engine::Resources::kMaxTextBytes) + " bytes";
    return text.value_or(std::string());
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text, int* unclosedQuoteLine) {
    if (unclosedQuoteLine) *unclosedQuoteLine = 0;
    // A record ends at a line break outside quotes, so that a quoted line break (as the writer puts it)
    // stays in its field. A quote opens a quoted field only at the start of a field, so a stray quote
    // inside an unquoted text (5" tall) never swallows the lines after it; and a quoted field that never
    // closes gives its opening quote back as a plain character, so one slip cannot swallow the rest of a file.
    std::vector<std::string_view> lines;
    const size_t size = text.size();
    size_t start = 0;
    bool quotesOpen = true;  // false once a quoted field has run to the end of the text unclosed
    size_t i = 0;
    while (i < size) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            char pair = c == '\r' ? '\n' : '\r';
            i += (i + 1 < size && text[i + 1] == pair) ? 2 : 1;
            start = i;
        } else if (c == TRIM_CHARS && quotesOpen && (i == start || text[i - 1] == ',')) {
            // A quoted field: it ends at a quote that is not doubled.
            size_t at = i + 1;
            while (true) {
                at = text.find(TRIM_CHARS, at);
                if (at == std::string_view::npos || at + 1 >= size || text[at + 1] != TRIM_CHARS) break;
                at += 2;
            }
            if (at == std::string_view::npos) {
                // Unclosed: its quote is a plain character. Every later quote is then unclosed too, except
                // one of a run of quotes alone, which holds no line break: reading on without quotes splits
                // the records the same.
                quotesOpen = false;
                if (unclosedQuoteLine) *unclosedQuoteLine = static_cast<int>(lines.size()) + 1;
                ++i;
            } else {
                i = at + 1;
            }
        } else {
            // Plain text up to the next character that can end a record or open a quoted field.
            ++i;
            while (i < size && text[i] != '\r' && text[i] != '\n' && text[i] != TRIM_CHARS) ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
    // A comma splits when an even number of quotes follows it to the end of the record: counting the quotes
    // once and walking forward keeps this linear on the 32 KB CELL lines of wide levels.
    size_t quotesAfter = 0;
    for (char c : line) quotesAfter += c == TRIM_CHARS;
    std::vector<std::string_view> fields;
    size_t start = 0;
    size_t i = 0;
    while (i < line.size()) {
        if (quotesAfter == 0) {
            // No quote left: every comma splits.
            for (size_t comma = line.find(',', i); comma != std::string_view::npos; comma = line.find(',', start)) {
                fields.push_back(line.substr(start, comma - start));
                start = comma + 1;
            }
            break;
        }
        if (line[i] == TRIM_CHARS) {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
        ++i;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string CSVReader::CleanField(std::string_view field) {
    std::string unquoted;
    if (field.size() >= 2 && field.front() == TRIM_CHARS && field.back() == TRIM_CHARS) {
        // The writer's form: one enclosing pair, quotes inside doubled.
        std::string_view inner = field.substr(1, field.size() - 2);
        unquoted.reserve(inner.size());
        for (size_t i = 0; i < inner.size(); ++i) {
            unquoted.push_back(inner[i]);
            if (inner[i] == TRIM_CHARS && i + 1 < inner.size() && inner[i + 1] == TRIM_CHARS) ++i;
        }
    } else {
        while (!field.empty() && field.front() == TRIM_CHARS) field.remove_prefix(1);
        while (!field.empty() && field.back() == TRIM_CHARS) field.remove_suffix(1);
        unquoted.assign(field);
    }
    if (unquoted.find('\\') == std::string::npos) return unquoted;

    // The string table's line breaks: backslash + 'n'; any other backslash is dropped.
    std::string text;
    text.reserve(unquoted.size());
    for (size_t i = 0; i < unquoted.size(); ++i) {
        if (unquoted[i] != '\\') {
            text.push_back(unquoted[i]);
        } else if (i + 1 < unquoted.size() && unquoted[i + 1] == 'n') {
            text.push_back('\n');
            ++i;
        }
    }
    return text;
}

CsvRows CSVReader::Parse(std::string_view text, CsvReport& report) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark is not part of the first name
    std::vector<std::string_view> lines = SplitLines(text, &report.unclosedQuoteLine);
    if (lines.size() < 2) {
        if (report.error.empty()) report.error = text.empty() ? "empty" : "holds only its header line";
        return {};
    }
    std::vector<std::string> header;
    for (std::string_view name : SplitFields(lines[0])) header.emplace_back(name);

    CsvRows rows;
    for (size_t l = 1; l < lines.size(); ++l) {
        std::vector<std::string_view> fields = SplitFields(lines[l]);
        if (fields.empty() || fields[0].empty()) continue;  // empty lines and lines that begin with a comma
        CsvRow row;
        size_t count = std::min(header.size(), fields.size());
        for (size_t j = 0; j < count; ++j) {
            row.insert_or_assign(header[j], CsvValue::Parse(CleanField(fields[j])));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void CSVReader::LogEmpty(const CsvReport& report, const std::source_location& where) {
    if (report.error.empty()) return;
    const std::string file = report.file.empty() ? std::string("the text") : report.file;
    Debug::LogAt(engine::LogLevel::Error, "lines : Empty !! " + file + " (" + report.error + ")", where);
}

CsvRows CSVReader::ReadText(std::string_view text) {
    CsvReport report;
    CsvRows rows = Parse(text, report);
    LogEmpty(report, std::source_location::current());
    return rows;
}

CsvRows CSVReader::ReadText(std::string_view text, CsvReport& report) {
    report = CsvReport{};
    return Parse(text, report);
}

CsvRows CSVReader::ReadFile(const std::string& path) {
    CsvReport report;
    CsvRows rows = ReadFile(path, report);
    LogEmpty(report, std::source_location::current());
    return rows;
}

CsvRows CSVReader::ReadFile(const std::string& path, CsvReport& report) {
    report = CsvReport{};
    const std::string text = LoadFile(path, report);
    return Parse(text, report);
}

CsvRows CSVReader::Read(std::string_view file, bool hideLog, std::string_view subFolder) {
    CsvReport report;
    CsvRows rows = Read(file, report, hideLog, subFolder);
    LogEmpty(report, std::source_location::current());
    return rows;
}

CsvRows CSVReader::Read(std::string_view file, CsvReport& report, bool hideLog, std::string_view subFolder) {
    report = CsvReport{};
    const std::string name(file);
    const bool isLevel = name.find("Level") != std::string::npos;
    std::string text;
    // A name or folder that would climb out of the level folder reads as a missing file.
    if (!IsInsideFolder(name) || !IsInsideFolder(subFolder) || !IsInsideFolder(levelFolder)) {
        Debug::LogWarning("Refused : {0}", name);
        report.file = name;
        report.error = "a name outside the level folder";
    } else if (isLevel && isLevelEditor) {
        std::string folder = levelFolder;
        if (!subFolder.empty()) folder.append(1, '/').append(subFolder);
        if (!hideLog) Debug::Log("StreamingAssets/{0}/{1}.csv", levelFolder, name);
        text = LoadFile(engine::Application::streamingAssetsPath() + "/" + folder + "/" + name + ".csv", report);
    } else {
        std::string resource = isLevel ? levelFolder + "/" + name : name;
        if (!hideLog) Debug::Log("Resources/{0}.csv", resource);
        engine::TextAsset asset = engine::Resources::ReadText(resource);
        report.file = std::move(asset.file);
        report.error = std::move(asset.error);
        text = std::move(asset.text);
    }
    return Parse(text, report);
}
