/*
 * Decides what kind of value a CSV text is and converts between the kinds. Parse tries the integer
 * reader, then the decimal reader, and keeps the text when both refuse. Both readers trim white
 * space, take one sign and must use up the whole text; on failure they leave `out` untouched. The
 * conversions go back through these readers, so a stored text follows the same rules as a freshly
 * parsed field.
 */
#include "foundation/CsvValue.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "foundation/Format.h"

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes a leading '+' or '-'; true for '-'.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

size_t CountDigits(std::string_view text, size_t from) {
    size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
}

}  // namespace

bool CsvValue::TryParseInt(std::string_view text, int& out) {
    text = TrimSpace(text);
    bool negative = TakeSign(text);
    // A second sign or a space after the sign is not a digit, so "+-5" and "- 5" are refused here.
    if (text.empty() || CountDigits(text, 0) != text.size()) return false;
    int64_t magnitude = 0;
    // The negative side reaches one further: "-2147483648" fits, "2147483648" does not.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        // Testing after every digit keeps the 64-bit magnitude from overflowing, however long the
        // text is.
        if (magnitude > limit) return false;
    }
    out = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool CsvValue::TryParseFloat(std::string_view text, float& out) {
    text = TrimSpace(text);
    bool negative = TakeSign(text);
    // digits [. digits] [e [sign] digits], with at least one digit before the exponent.
    size_t whole = CountDigits(text, 0);
    // `at` marks how far the number has been read. For "1.5e-3" it goes from 1 to 3 after the
    // fraction and to 6 after the exponent, which is the whole text.
    size_t at = whole;
    size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = CountDigits(text, at + 1);
        at += 1 + fraction;
    }
    // "5." and ".5" pass, a lone "." does not.
    if (whole + fraction == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t sign = at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-') ? 1 : 0;
        size_t exponent = CountDigits(text, at + 1 + sign);
        if (exponent == 0) return false;
        at += 1 + sign + exponent;
    }
    if (at != text.size()) return false;
    // from_chars would also take words such as "inf" and "nan", which the checks above have kept
    // out, and it refuses a leading plus, which TakeSign has removed.
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // A number too large or too small for a decimal stays text rather than turning into infinity or zero.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = negative ? -value : value;
    return true;
}

CsvValue CsvValue::Parse(std::string_view text) {
    int whole = 0;
    // Integers go first because the decimal reader would accept them too. "3000000000" is beyond
    // 32 bits and so becomes a decimal.
    if (TryParseInt(text, whole)) return CsvValue(whole);
    float number = 0;
    if (TryParseFloat(text, number)) return CsvValue(number);
    return CsvValue(std::string(text));
}

std::string CsvValue::ToString() const {
    if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const float* number = std::get_if<float>(&value)) return FloatToString(*number);
    return std::get<std::string>(value);
}

int CsvValue::ToInt(int fallback) const {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    int parsed = 0;
    // A decimal goes through its text form, so 1.5 gives the fallback rather than being cut to 1.
    return TryParseInt(ToString(), parsed) ? parsed : fallback;
}

float CsvValue::ToFloat(float fallback) const {
    // Above 16777216 a float cannot hold every integer, so 16777217 comes back as 16777216.
    if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    if (const float* number = std::get_if<float>(&value)) return *number;
    float parsed = 0;
    return TryParseFloat(std::get<std::string>(value), parsed) ? parsed : fallback;
}

const std::string& CsvValue::Text() const {
    // Static, so that the returned reference outlives the call.
    static const std::string empty;
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : empty;
}

// The result refers into `row`, or to one shared empty value when the column is missing, so a
// found value must not be used after its row is gone.
const CsvValue& CsvField(const CsvRow& row, std::string_view column) {
    static const CsvValue missing;
    auto it = row.find(column);
    return it == row.end() ? missing : it->second;
}
