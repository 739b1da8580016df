/*
 * Decodes hex text pair by pair, the first digit giving the high four bits.
 */
#include "engine/core/HexText.h"

#include <algorithm>

namespace engine {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string FromHex(std::string_view hex) {
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    // Clamping turns HexDigit's -1 into 0, so "4g" yields 4 * 16 + 0 = 64.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::max(0, HexDigit(hex[i])) * 16 + std::max(0, HexDigit(hex[i + 1])));
    return bytes;
}

}  // namespace engine
