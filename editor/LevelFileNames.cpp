/*
 * Judges one path segment byte by byte; the unsigned cast keeps UTF-8 bytes from counting as
 * control characters.
 */
#include "editor/LevelFileNames.h"

bool LevelFileNames::IsPlainName(std::string_view name, bool allowEmpty) {
    if (name.empty()) return allowEmpty;
    if (name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}
