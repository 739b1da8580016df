/*
 * Puts the prefix built from the caller's source location before the text and logs both as one
 * line.
 */
#include "foundation/Debug.h"

#include "foundation/CodeManager.h"

void Debug::LogAt(engine::LogLevel level, std::string_view text, const std::source_location& where) {
    std::string line = CodeManager::GetMethodName(false, false, true, false, 0, where);
    line += text;
    engine::Log::Write(level, line);
}
