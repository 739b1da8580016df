// The cipher key and vector of the store, taken from the build settings (a header the build generates;
// neither value is ever in the code, nor in a log line).
#include "TextStoreKeys.h"
#include "engine/core/HexText.h"
#include "foundation/FileIO.h"

using engine::FromHex;

FileIO::CipherKeys& FileIO::Keys() {
    static CipherKeys keys{FromHex(PLIMBERRY_TEXTSTORE_KEY_2_HEX), FromHex(PLIMBERRY_TEXTSTORE_KEY_1_HEX)};
    return keys;
}

void FileIO::UseKeys(std::string key2, std::string key1) {
    Keys() = CipherKeys{std::move(key2), std::move(key1)};
}
