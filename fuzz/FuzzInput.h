#pragma once
// What every reader's fuzz target shares: the log kept quiet (a broken file is logged on every input,
// and writing millions of lines would be most of the run) and the input seen as text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Called at the start of each input: no echo, and the in-memory record emptied.
inline void QuietLog() {
    engine::Log::SetEchoToStderr(false);
    engine::Log::ClearEntries();
}

}  // namespace fuzz
