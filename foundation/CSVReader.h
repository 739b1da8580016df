#pragma once
// The one CSV reader of the game: level files, the level summary and the string table.
//
// Dialect: a header line of column names, then data lines. A line break is CR LF, LF CR, LF or CR; a line
// break inside a quoted field belongs to the field (a quote opens a quoted field only at the start of a
// field, and one that never closes is a plain character). A comma separates fields when an even number of
// quotes follows it to the end of the record (a comma outside quotes). A field enclosed in quotes loses that
// pair and reads a doubled quote as one, so every field that CsvFileWriter writes reads back as it was; any
// other field only loses the quotes at its ends. Then backslash + 'n' becomes a line break and any other
// backslash is dropped (the string table writes its line breaks that way). A value that reads as a 32-bit
// integer is an integer, else a decimal when it reads as a number, else text (CsvValue); numbers are read
// in the C locale whatever the device's language.
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/CsvValue.h"

// What a read found besides its rows, for messages that name the file and the line.
struct CsvReport {
    std::string file;           // the file read, or the one looked for
    std::string error;          // why it gave no rows: "no such file", "empty", "holds only its header line", ...
    int unclosedQuoteLine = 0;  // the first line (the header is 1) with a quoted field that never closes; 0: none
};

class CSVReader final {
public:
    CSVReader() = delete;

    // The game runs inside the level editor (set by the editor's start-up): level files then come from
    // the shipped-data folder, where the editor saves them.
    static inline bool isLevelEditor = false;
    // The folder of the level files: "LevelData" or "LevelData/{0}" with the player's test group.
    static inline std::string levelFolder = "LevelData";
    // The quote: it encloses a field, and it is what is trimmed from the ends of an unenclosed one.
    static constexpr char TRIM_CHARS = '"';

    // `file` without extension. A name containing "Level" is a level file, looked up in `levelFolder`
    // (and `subFolder` inside the editor). A missing or empty source gives no rows and logs
    // "lines : Empty !!" with the file and the reason; `hideLog` suppresses the line that names the source.
    // No file larger than engine::Resources::kMaxTextBytes is read.
    static CsvRows Read(std::string_view file, bool hideLog = false, std::string_view subFolder = {});
    // The same, with what was found in `report` instead of in the log (the level reader puts it in its refusal).
    static CsvRows Read(std::string_view file, CsvReport& report, bool hideLog = false, std::string_view subFolder = {});
    // A CSV text already in memory.
    static CsvRows ReadText(std::string_view text);
    static CsvRows ReadText(std::string_view text, CsvReport& report);
    // The file at `path` (tools that are handed a path).
    static CsvRows ReadFile(const std::string& path);
    static CsvRows ReadFile(const std::string& path, CsvReport& report);

    // The steps, in the order Read takes them: records (lines, with quoted line breaks kept), fields,
    // and one field's text.
    // `unclosedQuoteLine`, when given, gets the first line (from 1) whose quoted field never closes, or 0.
    static std::vector<std::string_view> SplitLines(std::string_view text, int* unclosedQuoteLine = nullptr);
    static std::vector<std::string_view> SplitFields(std::string_view line);
    static std::string CleanField(std::string_view field);

private:
    static CsvRows Parse(std::string_view text, CsvReport& report);
    static void LogEmpty(const CsvReport& report, const std::source_location& where);
};
