#pragma once
// One value of a CSV row: the reader stores every field as a 32-bit integer when it reads whole as one, else
// as a decimal when it reads whole as a number, else as text. Level files rely on it: "007" becomes the
// integer 7, so texts that must keep their digits ("x0100") begin with a letter.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CsvValue {
public:
    CsvValue() = default;  // the empty text
    CsvValue(int value) : value(value) {}
    CsvValue(float value) : value(value) {}
    CsvValue(double value) : value(static_cast<float>(value)) {}
    CsvValue(std::string text) : value(std::move(text)) {}
    CsvValue(std::string_view text) : value(std::string(text)) {}
    CsvValue(const char* text) : value(std::string(text)) {}

    // A field's text after unquoting: integer, decimal or text, read in the C locale (white space around the
    // number and a leading sign allowed; exponents only for decimals; integers within 32 bits).
    static CsvValue Parse(std::string_view text);
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseFloat(std::string_view text, float& out);

    bool IsInt() const { return std::holds_alternative<int>(value); }
    bool IsFloat() const { return std::holds_alternative<float>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }

    // The value's text form: an integer's decimal digits, a decimal's shortest form ("1.5"), a text as is.
    std::string ToString() const;
    // The integer itself, or the text form read as an integer; `fallback` when it does not read as one.
    int ToInt(int fallback = 0) const;
    // The number itself, or the text read as a decimal; `fallback` when it does not read as one.
    float ToFloat(float fallback = 0) const;
    // The stored text, or empty for a number (no copy; use ToString for every kind).
    const std::string& Text() const;

    bool operator==(const CsvValue& other) const = default;

private:
    std::variant<std::string, int, float> value;
};

// A row of a CSV file: column name to value (looked up by std::string_view too). A row lacks the columns
// that its line had no field for.
using CsvRow = std::map<std::string, CsvValue, std::less<>>;
using CsvRows = std::vector<CsvRow>;

// The value of `column`, or the empty text when the row lacks it (level files and the string table are
// trusted, but a missing column must not crash the game).
const CsvValue& CsvField(const CsvRow& row, std::string_view column);
