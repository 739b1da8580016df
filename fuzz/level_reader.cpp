// The level reader on any file text: it refuses or reads, never crashes; a level it reads is one the
// writer's checks accept too, since the editor saves what the game reads.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "game/LevelDataReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    LevelData level;
    std::string error;
    if (LevelDataReader::ParseText(fuzz::Text(data, size), level, error)) {
        std::string invalid;
        if (!LevelDataReader::Validate(level, invalid)) std::abort();
    } else if (error.empty()) {
        std::abort();  // a refusal always says why
    }
    return 0;
}
