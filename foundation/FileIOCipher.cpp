// The cipher of the store's files: AES-256-CBC with PKCS#7 and Base64, under the build's key and vector.
#include <string>

#include "engine/platform/Cipher.h"
#include "foundation/Debug.h"
#include "foundation/FileIO.h"
#include "foundation/SectionText.h"

namespace {

// Clear text is UTF-8; anything else out of the cipher means the wrong key slipped past the padding check.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

bool FileIO::Encrypt(std::string_view clearText, bool force, std::string& out, std::string& error) {
    if (!useEncrypt && !force) {
        out = std::string(clearText);
        return true;
    }
    engine::Cipher::Result sealed = engine::Cipher::Encrypt(clearText, Keys().KEY_2, Keys().KEY_1);
    if (!sealed.ok()) {
        error = sealed.error;
        Debug::LogError(error);
        return false;
    }
    out = std::move(sealed.text);
    return true;
}

FileIO::StoredText FileIO::Decrypt(std::string_view text, bool force) {
    StoredText result;
    if (!useEncrypt && !force) {
        result.ok = true;
        result.text = std::string(text);
        return result;
    }
    // An editor may add a line end after the Base64 line.
    engine::Cipher::Result opened = engine::Cipher::Decrypt(SectionText::Trim(text), Keys().KEY_2, Keys().KEY_1);
    if (opened.ok() && !IsUtf8(opened.text)) {
        opened.outcome = engine::Cipher::Outcome::Failed;
        opened.error = "the deciphered text is not UTF-8";
    }
    if (opened.ok()) {
        result.ok = true;
        result.text = std::move(opened.text);
        return result;
    }
    if (opened.outcome == engine::Cipher::Outcome::NotBase64) {
        // Never enciphered: a file written by hand is read as the text it is.
        Debug::LogWarning(opened.error);
        result.ok = true;
        result.text = std::string(text);
    } else {
        Debug::LogError(opened.error);
        result.error = opened.error;
    }
    return result;
}

std::string FileIO::EncryptString(std::string_view ClearText, bool forceEncrypt) {
    std::string out;
    std::string error;
    return Encrypt(ClearText, forceEncrypt, out, error) ? out : std::string(ClearText);
}

std::string FileIO::DecryptString(std::string_view EncryptedText, bool forceDecrypt) {
    StoredText opened = Decrypt(EncryptedText, forceDecrypt);
    return opened.ok ? opened.text : std::string(EncryptedText);
}
