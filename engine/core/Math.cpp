/*
 * Parses "#" followed by six or eight hex digits into a Color, writing the result only once every
 * digit has passed.
 */
#include "engine/core/Math.h"

#include <cstring>

#include "engine/core/HexText.h"

namespace engine {

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    const std::size_t digits = std::strlen(text + 1);
    if (digits != 6 && digits != 8) return false;
    // Six digits never reach the fourth byte, so alpha stays 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits / 2; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]);
        const int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        // With hi 1 and lo 15 the byte is 31.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

}  // namespace engine
