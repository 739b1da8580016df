// The cipher key and vector of the store, taken from the build settings (a header the build generates;
// neither value is ever in the code, nor in a log line).
#include "TextStoreKeys.h"
#include "foundation/FileIO.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]));
    }
    return bytes;
}

}  // namespace

FileIO::CipherKeys& FileIO::Keys() {
    static CipherKeys keys{FromHex(PLIMBERRY_TEXTSTORE_KEY_2_HEX), FromHex(PLIMBERRY_TEXTSTORE_KEY_1_HEX)};
    return keys;
}

void FileIO::UseKeys(std::string key2, std::string key1) {
    Keys() = CipherKeys{std::move(key2), std::move(key1)};
}
