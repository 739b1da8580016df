/*
 * Turns clear text into Base64 cipher text and back with OpenSSL's AES-256-CBC. Encrypt runs the
 * cipher and then encodes; Decrypt decodes first and then runs the same pass the other way, so
 * both need the same 32-byte key and 16-byte vector. Wrong sizes, bad Base64 and library failures
 * come back in the Result's outcome and error.
 */
#include "engine/platform/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

// Lets the context be freed on each early return of Run.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// The library's own words for the last failure ("bad decrypt"), or `fallback` when it left none.
std::string LibraryError(const char* fallback) {
    // Takes the oldest queued error, then empties the queue so that the rest cannot turn up in a
    // later message.
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return fallback;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

Cipher::Result Failure(std::string error) {
    Cipher::Result result;
    result.outcome = Cipher::Outcome::Failed;
    result.error = std::move(error);
    return result;
}

Cipher::Result Success(std::string text) {
    Cipher::Result result;
    result.outcome = Cipher::Outcome::Ok;
    result.text = std::move(text);
    return result;
}

// The size checks name the sizes only: a key must never reach a log line.
std::optional<std::string> CheckKey(std::string_view key, std::string_view iv) {
    if (key.size() != Cipher::KeySize) return "the cipher key must be 32 bytes, it is " + std::to_string(key.size());
    if (iv.size() != Cipher::IvSize) return "the cipher vector must be 16 bytes, it is " + std::to_string(iv.size());
    return std::nullopt;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// One pass of AES-256-CBC over `input`; `encrypt` picks the direction. PKCS#7 padding is the library's
// default in both directions.
Cipher::Result Run(bool encrypt, std::span<const uint8_t> input, std::string_view key, std::string_view iv) {
    if (auto wrong = CheckKey(key, iv)) return Failure(*wrong);
    // An error left by earlier OpenSSL calls on this thread would otherwise be reported as this
    // pass's failure.
    ERR_clear_error();
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return Failure(LibraryError("no cipher context"));
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
        return Failure(LibraryError("the cipher did not start"));
    }
    // Padding adds 1 to 16 bytes when encrypting, so one extra block is enough: 20 bytes come out
    // as 32, 16 written by the update and 16 by the final call.
    std::string output(input.size() + Cipher::IvSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, input.data(), static_cast<int>(input.size())) != 1) {
        return Failure(LibraryError("the cipher failed"));
    }
    int last = 0;
    // When decrypting, this checks the padding. Input that is empty or not a whole number of
    // 16-byte blocks fails here.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return Failure(LibraryError(encrypt ? "the cipher failed" : "wrong final block"));
    }
    output.resize(static_cast<size_t>(written + last));
    return Success(std::move(output));
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Cipher::ToBase64(std::span<const uint8_t> bytes) {
    // Each started group of three bytes takes four characters: 5 bytes make 8, plus the NUL that
    // the resize below cuts off.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // the library ends it with a NUL
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                 static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::vector<uint8_t>> Cipher::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // Stricter than the library, which skips white space at the ends. An '=' is accepted only
    // among the last two characters.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Char(text[i])) return std::nullopt;
    }
    if (text.empty()) return std::vector<uint8_t>{};
    // Room for three bytes per four characters, padding included: "QQ==" decodes to 3 bytes, and
    // taking off its 2 padding characters leaves 1.
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), Bytes(text), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // The library counts the padding as zero bytes.
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

Cipher::Result Cipher::Encrypt(std::string_view clearText, std::string_view key, std::string_view iv) {
    Result result = Run(true, {Bytes(clearText), clearText.size()}, key, iv);
    if (result.ok()) {
        result.text = ToBase64({Bytes(result.text), result.text.size()});
    }
    return result;
}

Cipher::Result Cipher::Decrypt(std::string_view cipherText, std::string_view key, std::string_view iv) {
    std::optional<std::vector<uint8_t>> bytes = FromBase64(cipherText);
    if (!bytes) {
        Result result;
        result.outcome = Outcome::NotBase64;
        result.error = "the text is not Base64";
        return result;
    }
    return Run(false, *bytes, key, iv);
}

}  // namespace engine
