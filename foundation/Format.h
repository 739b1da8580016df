#pragma once
// The game's texts are built with composite formats: "LevelData_{0}", "Background_Game_{0:000}",
// "EventInfo_Daily_{0:0000}{1:00}_Level", "{0:N0}", "{4:0.0}%", "[{0}] : {1} + {2} = {3}".
//
// Rules (those of the formats the game's texts were written in):
// - "{index[,width][:format]}" places argument `index`; "{{" and "}}" write one brace; a negative width
//   pads on the right.
// - Numbers: no format gives the shortest text that reads back the same ("1.5", "1E+15"); "0" and "#" digit
//   placeholders with "." and "," ("000" pads to three digits, "0.0" one decimal, "#,##0" groups);
//   "D3", "F2", "N0", "P1", "X", "G". Rounding is half away from zero on the number's 15 (double) or 7
//   (float) significant digits. Numbers are always written with '.' and ',' whatever the device's
//   language: stored keys and files must not change with the player's settings.
// - A placeholder whose argument is missing, or a stray brace, is written as it stands: a mistyped text
//   in the string table must not stop the game.
// - bool writes "True" / "False".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/DateTime.h"

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Text, Bool, Char };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) {  // NOLINT: implicit on purpose, Format's arguments convert silently
        if constexpr (std::is_signed_v<T>) {
            kind = Kind::Signed;
            signedValue = value;
        } else {
            kind = Kind::Unsigned;
            unsignedValue = value;
        }
    }
    FormatArg(bool value) : kind(Kind::Bool), signedValue(value ? 1 : 0) {}
    FormatArg(char value) : kind(Kind::Char), signedValue(value) {}
    FormatArg(float value) : kind(Kind::Float), doubleValue(value) {}
    FormatArg(double value) : kind(Kind::Double), doubleValue(value) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}

    // The argument written with `format` (C# rules as above).
    std::string ToString(std::string_view format = {}) const;

private:
    Kind kind;
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    double doubleValue = 0;
    std::string_view text;  // the caller's text, alive for the one Format call
};

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(pattern, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(pattern, list);
    }
}

// One number with one format ("0000", "N0", "0.00", ""), as Format writes it.
std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(uint64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

// The shortest text that reads back as the same number, as the game's data files expect: 1.5f -> "1.5",
// 0.1f -> "0.1", 1e20f -> "1E+20", 16777216f -> "16777216".
std::string FloatToString(float value);
std::string DoubleToString(double value);

// Date and time patterns: yyyy yy y, MMMM (January) MMM (Jan) MM M, dddd (Monday) ddd dd d, HH H, hh h
// (12-hour clock), mm m, ss s, fff ff f (fractions), tt t (AM / PM), '...' or "..." literal text, a backslash
// escapes one character, everything else is literal: "yyyyMMdd", "yyyy-MM-dd 00:00:00", "<tt hh:mm:ss.fff> ".
// Month and day names are English for now.
std::string FormatDate(const engine::DateTime& date, std::string_view pattern);

// Reads `text` exactly as `pattern` writes it ("yyyy-MM-dd HH:mm:ss", "yyyyMMdd"): fixed-width fields take
// exactly their digits, no white space is skipped, and the date must exist. Parts the pattern lacks keep the
// defaults of engine::DateTime. `out` is written only on success.
bool ParseDate(std::string_view text, std::string_view pattern, engine::DateTime& out);
