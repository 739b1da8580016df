/*
 * Writes rows to a file of its own or to the caller's stream, both through the Writer pointer.
 * Each row refreshes the quote texts, then writes its fields with quotes where needed; Dispose
 * ends the writing and gives the result.
 */
#include "foundation/CsvFileWriter.h"

// Binary mode keeps the '\n' after each row a single byte on every platform.
CsvFileWriter::CsvFileWriter(const std::string& path)
    : file(path, std::ios::binary | std::ios::trunc), Writer(&file) {}

CsvFileWriter::CsvFileWriter(std::ostream& stream) : Writer(&stream) {}

// The answer is lost here, so a caller that needs to know whether the rows arrived calls Dispose
// itself.
CsvFileWriter::~CsvFileWriter() { Dispose(); }

bool CsvFileWriter::IsOpen() const { return !disposed && Writer->good() && (Writer != &file || file.is_open()); }

void CsvFileWriter::RefreshQuotes() {
    // Quote is a public field that may change between rows; the texts are rebuilt only when it
    // did.
    if (!OneQuote.empty() && OneQuote.front() == Quote) return;
    OneQuote.assign(1, Quote);
    TwoQuotes = OneQuote + OneQuote;
}

void CsvFileWriter::WriteField(std::string_view text) {
    bool special = false;
    for (char c : text) {
        if (IsSpecial(c)) {
            special = true;
            break;
        }
    }
    if (!special) {
        *Writer << text;
        return;
    }
    // With the default quote, 5" tall is written as "5"" tall".
    std::string doubled;
    doubled.reserve(text.size() + 8);
    for (char c : text) {
        if (c == Quote) {
            doubled += TwoQuotes;
        } else {
            doubled.push_back(c);
        }
    }
    *Writer << OneQuote << doubled << OneQuote;
}

template <class Columns>
void CsvFileWriter::WriteColumns(const Columns& columns) {
    if (disposed) {
        lateRow = true;
        return;
    }
    RefreshQuotes();
    bool first = true;
    for (std::string_view column : columns) {
        if (!first) Writer->put(Delimiter);
        WriteField(column);
        first = false;
    }
    Writer->put('\n');
}

void CsvFileWriter::WriteRow(std::span<const std::string> columns) { WriteColumns(columns); }

void CsvFileWriter::WriteRow(std::initializer_list<std::string_view> columns) { WriteColumns(columns); }

bool CsvFileWriter::Dispose() {
    // A repeated call does no work, yet its answer can turn from true to false when a row came in
    // between.
    if (disposed) return writeOk && !lateRow;
    Writer->flush();
    writeOk = Writer->good() && (Writer != &file || file.is_open());
    if (Writer == &file && file.is_open()) {
        // Closing can fail even after a good flush, so its outcome counts too.
        file.close();
        writeOk = writeOk && !file.fail();
    }
    disposed = true;
    return writeOk;
}
