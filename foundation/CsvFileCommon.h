#pragma once
// What the CSV writer shares with any other CSV file class: the characters that force a field into quotes.
#include <array>

class CsvFileCommon {
public:
    virtual ~CsvFileCommon() = default;

    // The delimiter, the quote and the two line-break characters.
    static constexpr std::array<char, 4> SpecialChars{',', '"', '\r', '\n'};

    char Delimiter = SpecialChars[0];
    char Quote = SpecialChars[1];

protected:
    CsvFileCommon() = default;

    // True when `c` would break the field apart if written bare (the current delimiter or quote, or a line break).
    bool IsSpecial(char c) const { return c == Delimiter || c == Quote || c == '\r' || c == '\n'; }
};
