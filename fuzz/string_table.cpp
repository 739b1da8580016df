// The string table on any text: every text of every row, in every language column and past the last,
// falls back as the screens ask for it.
#include <string>

#include "fuzz/FuzzInput.h"
#include "ui/StringData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const StringData table = StringData::Parse(fuzz::Text(data, size));
    const int columns = static_cast<int>(table.columns().size());
    const int english = table.ColumnIndex("영어");
    size_t total = 0;
    for (int row = -1; row <= table.rowCount(); ++row)
        for (int column = -1; column <= columns; ++column) total += table.Cell(row, column, english).size();
    for (int row = 0; row < table.rowCount(); ++row) total += table.Row(row).size();
    return total == static_cast<size_t>(-1);
}
