// The cell-code parser on any text: a code it reads writes back as a code that reads as the same cell.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "game/CellCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    CellCode cell;
    std::string error;
    if (!CellCode::Parse(fuzz::Text(data, size), cell, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string written = cell.Format();
    CellCode again;
    if (written.size() != CellCode::Length || !CellCode::Parse(written, again, error) || !(again == cell)) std::abort();
    return 0;
}
