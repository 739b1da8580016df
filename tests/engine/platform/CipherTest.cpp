// AES-256-CBC with PKCS#7 in Base64 must match what any standard tool writes, or files written by one
// build could not be read by the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Cipher.h"

namespace {

using engine::Cipher;

// A key and vector for tests only.
const std::string kKey = "plimberry-test-key-0123456789abc";  // 32 bytes
const std::string kIv = "test-iv-16-bytes";                   // 16 bytes

struct KnownAnswer {
    std::string clearText;
    std::string base64;
};

// Each answer was computed once with the command line tool:
//   printf '%s' "$TEXT" | openssl enc -aes-256-cbc -a -A
//     -K 706c696d62657272792d746573742d6b65792d30313233343536373839616263
//     -iv 746573742d69762d31362d6279746573
// (one command line; the hex is the two texts above).
const std::vector<KnownAnswer> kKnownAnswers = {
    {"", "NquVtugXfkiFMzXXmUkZlw=="},                                    // 0 bytes: one block of padding
    {"hello", "EAh7lFcEWI4T0tTiU0TD4Q=="},                               // 5 bytes
    {"0123456789ABCDEF", "EyirK4j2hcwxMjHDRFqGYfCs5yOa8hxdk90LOV5feHE="},  // 16 bytes: a whole padding block
    {"Bubbles pop in threes on the hex grid",                            // 37 bytes
     "3huxeJiZNAftwzE7JqDh+mf1X1EMjtl2fWKa6MTz5MXk38Z1YB+mOBL6NlWW/hjC"},
};

TEST(CipherTest, MatchesTheStandardToolBothWays) {
    for (const KnownAnswer& answer : kKnownAnswers) {
        SCOPED_TRACE(std::to_string(answer.clearText.size()) + " bytes");
        Cipher::Result sealed = Cipher::Encrypt(answer.clearText, kKey, kIv);
        ASSERT_TRUE(sealed.ok()) << sealed.error;
        EXPECT_EQ(sealed.text, answer.base64);
        Cipher::Result opened = Cipher::Decrypt(answer.base64, kKey, kIv);
        ASSERT_TRUE(opened.ok()) << opened.error;
        EXPECT_EQ(opened.text, answer.clearText);
    }
}

TEST(CipherTest, TextThatIsNoBase64IsToldApartFromAFailedDecipher) {
    struct Case {
        std::string text;
        Cipher::Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"\n#SOUND\nvolume=1\n", Cipher::Outcome::NotBase64},  // a settings file written by hand
        {"abc", Cipher::Outcome::NotBase64},                   // not a multiple of four
        {"ab=c", Cipher::Outcome::NotBase64},                  // padding inside
        {"EAh7lFcE WI4T0tTiU0TD4Q==", Cipher::Outcome::NotBase64},
        {"", Cipher::Outcome::Failed},                          // Base64 of nothing: no block to decipher
        {"aGVsbG8=", Cipher::Outcome::Failed},                  // Base64, but not whole blocks
        {"EAh7lFcEWI4T0tTiU0TD4Q==", Cipher::Outcome::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Cipher::Result result = Cipher::Decrypt(c.text, kKey, kIv);
        EXPECT_EQ(result.outcome, c.outcome);
        if (!result.ok()) {
            EXPECT_TRUE(result.text.empty());
            EXPECT_FALSE(result.error.empty());
        }
    }
}

TEST(CipherTest, AWrongKeyOrADamagedLastBlockFails) {
    std::string otherKey = kKey;
    otherKey[0] = 'P';
    Cipher::Result wrongKey = Cipher::Decrypt(kKnownAnswers[3].base64, otherKey, kIv);
    EXPECT_EQ(wrongKey.outcome, Cipher::Outcome::Failed);
    EXPECT_TRUE(wrongKey.text.empty());

    std::string damaged = kKnownAnswers[1].base64;
    damaged[20] = damaged[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(Cipher::Decrypt(damaged, kKey, kIv).outcome, Cipher::Outcome::Failed);
}

TEST(CipherTest, KeysOfTheWrongSizeAreRefusedWithoutNamingThem) {
    const std::string shortKey = "secret-short-key";
    for (const Cipher::Result& result :
         {Cipher::Encrypt("x", shortKey, kIv), Cipher::Encrypt("x", kKey, "short-iv"),
          Cipher::Decrypt(kKnownAnswers[1].base64, shortKey, kIv)}) {
        EXPECT_EQ(result.outcome, Cipher::Outcome::Failed);
        EXPECT_TRUE(result.text.empty());
        EXPECT_EQ(result.error.find("secret"), std::string::npos);
        EXPECT_EQ(result.error.find("short-iv"), std::string::npos);
    }
}

TEST(CipherTest, Base64RoundTripsEveryByte) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(i));
    for (size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{256}}) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(size));
        std::string text = Cipher::ToBase64(part);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Cipher::FromBase64(text), part);
    }
    EXPECT_EQ(Cipher::ToBase64(std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}), "aGVsbG8=");
}

}  // namespace
