#pragma once
// Writes CSV rows (UTF-8, no byte-order mark): a field that holds the delimiter, the quote or a line break
// goes between quotes with its quotes doubled; CSVReader reads every such field back as written.
// The level editor writes the header row, then the data rows, then disposes the writer.
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "foundation/CsvFileCommon.h"

class CsvFileWriter final : public CsvFileCommon {
public:
    // Creates or overwrites the file at `path`. Whether it could be opened: IsOpen().
    explicit CsvFileWriter(const std::string& path);
    // Writes into a stream the caller owns (kept open by Dispose).
    explicit CsvFileWriter(std::ostream& stream);
    ~CsvFileWriter() override;
    CsvFileWriter(const CsvFileWriter&) = delete;
    CsvFileWriter& operator=(const CsvFileWriter&) = delete;

    // One row, ended by the platform's line break. Rows after Dispose are refused and make Dispose's
    // answer false, so a late row is never lost quietly.
    void WriteRow(std::span<const std::string> columns);
    void WriteRow(std::initializer_list<std::string_view> columns);

    // Flushes and closes; true when every row reached the target. File errors come back here (and from
    // IsOpen), never silently.
    bool Dispose();
    bool IsOpen() const;

private:
    template <class Columns>
    void WriteColumns(const Columns& columns);
    // Rebuilds the quote texts after Quote has changed.
    void RefreshQuotes();
    void WriteField(std::string_view text);

    std::ofstream file;
    std::ostream* Writer;
    std::string OneQuote;   // Quote alone
    std::string TwoQuotes;  // Quote doubled, as a quote inside a quoted field is written
    bool disposed = false;
    bool writeOk = false;
    bool lateRow = false;
};
