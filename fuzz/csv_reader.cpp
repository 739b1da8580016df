// The CSV reader on any text, through the whole read and through each of its steps.
#include <string>

#include "foundation/CSVReader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    CsvRows rows = CSVReader::ReadText(text);
    for (const CsvRow& row : rows)
        for (const auto& [column, value] : row) {
            (void)value.ToString();
            (void)value.ToInt(0);
        }
    for (std::string_view line : CSVReader::SplitLines(text))
        for (std::string_view field : CSVReader::SplitFields(line)) (void)CSVReader::CleanField(field);
    return 0;
}
