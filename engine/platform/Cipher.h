#pragma once
// AES-256-CBC with PKCS#7 padding, stored as Base64 (one line, no breaks): the cipher of the files the
// game keeps enciphered in its own folder. The key and the vector are the caller's; this file never
// keeps, logs or returns them. Nothing here throws: each answer carries its outcome.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Cipher final {
public:
    Cipher() = delete;

    static constexpr size_t KeySize = 32;  // bytes of the AES-256 key
    static constexpr size_t IvSize = 16;   // bytes of the initialisation vector (one block)

    enum class Outcome {
        Ok,         // `text` holds the answer
        NotBase64,  // Decrypt only: the input is no Base64 at all (so it cannot be our ciphertext)
        Failed,     // a wrong key size, a wrong final block, or the library refused; see `error`
    };

    struct Result {
        Outcome outcome = Outcome::Failed;
        std::string text;   // Base64 from Encrypt, the clear bytes from Decrypt; empty unless Ok
        std::string error;  // why it failed (never holds the key, the vector or the text)
        bool ok() const { return outcome == Outcome::Ok; }
    };

    // The bytes of `clearText` enciphered and written as Base64.
    static Result Encrypt(std::string_view clearText, std::string_view key, std::string_view iv);
    // The Base64 text `cipherText` read back and deciphered; padding is checked and removed.
    static Result Decrypt(std::string_view cipherText, std::string_view key, std::string_view iv);

    // Standard Base64 with "=" padding, without line breaks.
    static std::string ToBase64(std::span<const uint8_t> bytes);
    // Strict: the standard alphabet, a length that is a multiple of four, padding only at the end.
    static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);
};

}  // namespace engine
