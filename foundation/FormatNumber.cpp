// Numbers written with the formats of the game's texts, always with '.' and ',' (never the device's own).
#include "foundation/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Letters of formats and dates are ASCII; the C library's character classes follow the device's language.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A number as its decimal digits: value = 0.d1 d2 d3 ... x 10^scale. Digits carry no leading or trailing
// zeros; no digits is zero. Rounding and scaling by powers of ten are exact on this form.
struct Decimal {
    // 123.45 is "12345" with scale 3, and 0.05 is "5" with scale -1.
    std::string digits;
    int scale = 0;
    // Stays set when rounding leaves zero, so code that writes a minus must also test IsZero.
    bool negative = false;

    bool IsZero() const { return digits.empty(); }

    // Restores the form the other methods count on. Trailing zeros go without touching the scale,
    // because the point is counted from the front; each leading zero removed lowers it by one.
    // "0050" with scale 4 becomes "5" with scale 2, still 50. Zero gets scale 0, so IntegerPart
    // and FractionPart return nothing for it.
    void Normalise() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        scale -= static_cast<int>(lead);
        if (digits.empty()) scale = 0;
    }

    // Half away from zero, at `decimals` places after the point.
    void RoundTo(int decimals) {
        // The number of leading digits that survive. Below zero, even the first digit lies beyond
        // the rounding place and the value becomes zero; at or past the end there is nothing to
        // cut.
        int keep = scale + decimals;
        if (keep < 0) {
            digits.clear();
        } else if (keep < static_cast<int>(digits.size())) {
            // Only the first dropped digit decides: 123.45 to one place keeps "1234", sees the 5
            // and becomes 123.5.
            bool up = digits[keep] >= '5';
            digits.resize(keep);
            if (up) {
                int i = keep - 1;
                while (i >= 0 && digits[i] == '9') digits[i--] = '0';
                // The carry ran off the front, or no digit was kept. 9.99 to one place turns "99"
                // into "00", then "100" with scale 2, which is 10. 0.5 to no places goes from no
                // digits to "1" with scale 1.
                if (i < 0) {
                    digits.insert(digits.begin(), '1');
                    ++scale;
                } else {
                    ++digits[i];
                }
            }
        }
        Normalise();
    }

    void RoundToSignificant(int count) {
        // Subtracting the scale makes RoundTo keep exactly `count` digits, wherever the point is.
        if (!IsZero()) RoundTo(count - scale);
    }

    // Empty, not "0", for values below one; callers add the zero if they want it. Zeros stripped
    // by Normalise come back here: "5" with scale 4 gives "5000".
    std::string IntegerPart() const {
        if (scale <= 0) return {};
        std::string part = digits.substr(0, std::min<size_t>(scale, digits.size()));
        part.append(std::max(0, scale - static_cast<int>(digits.size())), '0');
        return part;
    }

    // Zeros between the point and the first digit come back from a negative scale: "5" with scale
    // -1 gives "05". Trailing zeros are left for the caller to add.
    std::string FractionPart() const {
        if (scale >= static_cast<int>(digits.size())) return {};
        if (scale >= 0) return digits.substr(scale);
        return std::string(-scale, '0') + digits;
    }
};

// 1200 starts as "1200" with scale 4 and is normalised to "12" with scale 4.
Decimal FromInteger(uint64_t magnitude, bool negative) {
    Decimal d;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    d.negative = negative;
    d.Normalise();
    return d;
}

// The digits of a finite number; `significant` 0 means the shortest that reads back the same.
template <class T>
Decimal FromFloating(T value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    // Negative zero leaves here with its sign set but no digits.
    if (value == 0) return d;
    char buffer[64];
    T magnitude = std::fabs(value);
    // Scientific form has one digit before the point, so a precision of significant - 1 gives
    // `significant` digits in all.
    auto result = significant > 0
                      ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                      significant - 1)
                      : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    std::string_view text(buffer, result.ptr - buffer);
    size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits.push_back(c);
    }
    int exponent = 0;
    // from_chars does not accept a leading plus sign, so it is stepped over; a minus is left for
    // it to read.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    // The text has the point after the first digit, the Decimal before it, hence one more:
    // 1.2345e+02 becomes "12345" with scale 3.
    d.scale = exponent + 1;
    d.Normalise();
    return d;
}

// Significant digits taken before an explicit format is applied. They also set how long a number
// may grow in a general format before it turns scientific: the float 1234567 stays plain, 10000000
// becomes 1E+07.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// Expects digits only, without a sign. A comma follows a digit when a multiple of three digits
// remains to its right: "1234567" becomes "1,234,567".
std::string Group(const std::string& integer) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        out.push_back(integer[i]);
        size_t left = integer.size() - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// minDigits pads but does not cut: -5 with 2 gives "E-05", 100 gives "E+100".
std::string Exponent(int exponent, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return std::string(exponent < 0 ? "E-" : "E+") + digits;
}

// Plain or scientific, the choice the runtime makes for general formats: scientific when the point would sit
// more than `maxDigits` places right of the first digit, or when the number is below 0.0001.
std::string General(const Decimal& d, int maxDigits, int scientificBelow) {
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    // 0.0001 has scale -3, so a limit of -3 keeps it plain, while 0.00001 with scale -4 becomes
    // 1E-05.
    if (d.scale > maxDigits || d.scale < scientificBelow) {
        out += d.digits[0];
        if (d.digits.size() > 1) out.append(1, '.').append(d.digits, 1);
        return out + Exponent(d.scale - 1, 2);
    }
    std::string integer = d.IntegerPart();
    out += integer.empty() ? "0" : integer;
    std::string fraction = d.FractionPart();
    if (!fraction.empty()) out.append(1, '.').append(fraction);
    return out;
}

// Takes its own copy because rounding changes it. 1234.5 with two decimals and grouping gives
// "1,234.50".
std::string Fixed(Decimal d, int decimals, bool grouped) {
    d.RoundTo(decimals);
    std::string integer = d.IntegerPart();
    if (integer.empty()) integer.assign(1, '0');
    // Decided after rounding, so -0.001 with two decimals is "0.00" without a minus.
    std::string out(d.negative && !d.IsZero() ? 1 : 0, '-');
    out += grouped ? Group(integer) : integer;
    if (decimals > 0) {
        std::string fraction = d.FractionPart();
        // RoundTo left at most `decimals` digits, so this only adds zeros.
        fraction.resize(decimals, '0');
        out.append(1, '.').append(fraction);
    }
    return out;
}

struct Standard {
    char letter = 0;
    // -1 means no precision was written, which differs from an explicit 0: F gives two decimals,
    // F0 none.
    int precision = -1;
};

// "N0", "D3", "F", "X8": one letter and at most two digits.
bool ParseStandard(std::string_view format, Standard& out) {
    if (format.empty() || format.size() > 3 || !IsAsciiLetter(format[0])) return false;
    out.letter = AsciiUpper(format[0]);
    if (format.size() == 1) return true;
    out.precision = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return false;
        out.precision = out.precision * 10 + (c - '0');
    }
    return true;
}

// ---- custom formats: "000", "0.0", "#,##0", "0.00%", "#;(#);zero" ----

std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// What one section asks for, collected before any output because digits are placed from the right.
// "#,##0.0#" has four integer slots, at least one integer digit, two decimal slots, at least one
// decimal, and grouping.
struct Layout {
    int integerSlots = 0;
    int minInteger = 0;
    int decimalSlots = 0;
    int minDecimals = 0;
    bool grouped = false;
    int thousandsDivisions = 0;
    int percents = 0;
};

// Calls visit(kind, char) for every character outside quotes, and literal(char) for quoted or escaped ones.
template <class Visit, class Literal>
void Walk(std::string_view section, Visit visit, Literal literal) {
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            size_t end = section.find(c, i + 1);
            if (end == std::string_view::npos) end = section.size();
            for (size_t j = i + 1; j < end; ++j) literal(section[j]);
            i = end;
        } else if (c == '\\') {
            if (i + 1 < section.size()) literal(section[++i]);
        } else {
            visit(c);
        }
    }
}

Layout Measure(std::string_view section) {
    Layout layout;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;
    Walk(
        section,
        [&](char c) {
            if (c == '0' || c == '#') {
                if (afterPoint) {
                    ++layout.decimalSlots;
                    // The last 0 sets the minimum, so a # before it is forced as well: ".#0"
                    // always shows two decimals.
                    if (c == '0') layout.minDecimals = layout.decimalSlots;
                } else {
                    // A comma's meaning depends on what follows. Another integer slot makes it
                    // grouping; the point or the end of the section makes each pending comma a
                    // division by 1000.
                    if (pendingCommas > 0) layout.grouped = true;
                    pendingCommas = 0;
                    if (c == '0' && firstZero < 0) firstZero = layout.integerSlots;
                    ++layout.integerSlots;
                }
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                layout.thousandsDivisions = pendingCommas;
                pendingCommas = 0;
            } else if (c == ',' && !afterPoint && layout.integerSlots > 0) {
                ++pendingCommas;
            } else if (c == '%') {
                ++layout.percents;
            }
        },
        [](char) {});
    if (!afterPoint) layout.thousandsDivisions = pendingCommas;
    // Every slot from the first 0 up to the point must be filled, so "0##" needs three digits.
    if (firstZero >= 0) layout.minInteger = layout.integerSlots - firstZero;
    return layout;
}

// Chooses a section, measures it, scales and rounds the number, then walks the section again to
// put digits in its slots.
std::string Custom(Decimal d, std::string_view format) {
    std::vector<std::string_view> sections = Sections(format);
    size_t index = 0;
    // An empty section does not count, and the number falls back to the first one.
    if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty()) index = 1;
    if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) index = 2;
    std::string_view section = sections[index];

    Layout layout = Measure(section);
    // A percent sign moves the point two places right, a dividing comma three places left. With
    // "#,##0," 1234567 becomes 1234.567 and prints as "1,235".
    if (!d.IsZero()) d.scale += 2 * layout.percents - 3 * layout.thousandsDivisions;
    d.RoundTo(layout.decimalSlots);

    std::string integer = d.IntegerPart();
    if (static_cast<int>(integer.size()) < layout.minInteger) {
        integer.insert(0, layout.minInteger - integer.size(), '0');
    }
    std::string fraction = d.FractionPart();
    if (static_cast<int>(fraction.size()) < layout.minDecimals) fraction.resize(layout.minDecimals, '0');

    // The negative section supplies its own sign: -5 with "#;(#)" is "(5)". In the first section a
    // number rounded to zero gets no minus.
    std::string out = index == 0 && d.negative && !d.IsZero() ? "-" : "";
    const int length = static_cast<int>(integer.size());
    auto digit = [&](int pos) {
        out.push_back(integer[pos]);
        // Counted from the right of the padded integer, so forced zeros are grouped as well.
        int left = length - 1 - pos;
        if (layout.grouped && left > 0 && left % 3 == 0) out.push_back(',');
    };
    int slot = 0;
    int decimal = 0;
    bool afterPoint = false;
    Walk(
        section,
        [&](char c) {
            if ((c == '0' || c == '#') && !afterPoint) {
                if (slot == 0) {
                    // Digits that exceed the slots all go out before the first slot: 12345 with
                    // "0" writes four here and the last one in the slot itself.
                    for (int pos = 0; pos < length - layout.integerSlots; ++pos) digit(pos);
                }
                // Aligns the slots with the right end of the number. 12 in "#,##0" gives positions
                // -2, -1, 0 and 1, and the negative ones print nothing. Literals between slots
                // stay in place: 5551234 with "000-0000" gives "555-1234".
                int pos = length - layout.integerSlots + slot++;
                if (pos >= 0) digit(pos);
            } else if ((c == '0' || c == '#') && afterPoint) {
                if (decimal < static_cast<int>(fraction.size())) out.push_back(fraction[decimal]);
                ++decimal;
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                // With no slot before the point, the integer part would otherwise be lost: 12.5
                // with ".00" gives "12.50".
                if (layout.integerSlots == 0) {
                    for (int pos = 0; pos < length; ++pos) digit(pos);
                }
                // The point goes away with an empty fraction: 5 with "0.##" is "5".
                if (!fraction.empty()) out.push_back('.');
            } else if (c != ',' && c != '.') {
                out.push_back(c);
            }
        },
        [&](char c) { out.push_back(c); });
    return out;
}

// Applies the letters shared by integers and floating values. A letter without a case here is read
// as a custom format.
std::string FormatDecimal(const Decimal& exact, std::string_view format, int generalDigits) {
    Standard standard;
    if (ParseStandard(format, standard)) {
        int p = standard.precision;
        switch (standard.letter) {
            case 'F': return Fixed(exact, p < 0 ? 2 : p, false);
            case 'N': return Fixed(exact, p < 0 ? 2 : p, true);
            case 'P': {
                Decimal percent = exact;
                // 0.1234 becomes 12.34 by moving the point and prints as "12.34 %".
                if (!percent.IsZero()) percent.scale += 2;
                return Fixed(percent, p < 0 ? 2 : p, true) + " %";
            }
            case 'G':
            case 'R':
                if (p > 0 && standard.letter == 'G') {
                    Decimal rounded = exact;
                    rounded.RoundToSignificant(p);
                    return General(rounded, p, -3);
                }
                // Reached only by integers, because FormatFloating answers G without a precision,
                // G0 and R itself.
                return General(exact, std::max<int>(exact.digits.size(), generalDigits), -3);
            default: break;
        }
    }
    return Custom(exact, format);
}

template <class T>
std::string FormatFloating(T value, std::string_view format, int significant) {
    // Handled first, since FromFloating expects a finite number.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Standard standard;
    bool general = format.empty() ||
                   (ParseStandard(format, standard) && (standard.letter == 'R' ||
                                                        (standard.letter == 'G' && standard.precision <= 0)));
    if (general) {
        // The shortest digits that read back as the same number.
        Decimal shortest = FromFloating(value, 0);
        return General(shortest, std::max<int>(shortest.digits.size(), significant), -3);
    }
    // Explicit formats start from the limited digits, which hides binary noise. The double nearest
    // 2.675 lies slightly below it, but at 15 digits it reads 2.675, so F2 gives 2.68.
    return FormatDecimal(FromFloating(value, significant), format, significant);
}

// `magnitude` serves the decimal forms and `twosComplement` only the X format.
std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view format, uint64_t twosComplement) {
    Standard standard;
    if (ParseStandard(format, standard)) {
        int p = std::max(standard.precision, 0);
        if (standard.letter == 'D') {
            std::string digits = std::to_string(magnitude);
            if (static_cast<int>(digits.size()) < p) digits.insert(0, p - digits.size(), '0');
            // The sign is added after padding and does not count towards the width: -5 with D3 is
            // "-005".
            return digits.insert(0, negative ? 1 : 0, '-');
        }
        if (standard.letter == 'X') {
            static constexpr char upper[] = "0123456789ABCDEF";
            static constexpr char lower[] = "0123456789abcdef";
            const char* set = format[0] == 'x' ? lower : upper;
            std::string digits;
            uint64_t v = twosComplement;
            // Runs at least once, so zero gives "0".
            do {
                digits.insert(digits.begin(), set[v & 15]);
                v >>= 4;
            } while (v != 0);
            if (static_cast<int>(digits.size()) < p) digits.insert(0, p - digits.size(), '0');
            return digits;
        }
    }
    if (format.empty()) return std::to_string(magnitude).insert(0, negative ? 1 : 0, '-');
    // 19 digits hold the largest int64_t, so signed values stay plain under G.
    return FormatDecimal(FromInteger(magnitude, negative), format, 19);
}

std::string FormatSigned(int64_t value, std::string_view format) {
    // Negating after the cast to unsigned avoids overflow for the lowest int64_t.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Hexadecimal of a negative number is that of its 32-bit form when it fits one, as the game's ints are.
    uint64_t bits = static_cast<uint64_t>(value);
    // -1 with X gives FFFFFFFF, not sixteen digits; a value below the 32-bit range keeps all 64
    // bits.
    if (value < 0 && value >= INT32_MIN) bits &= 0xFFFFFFFFu;
    return FormatInteger(value < 0, magnitude, format, bits);
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format) { return FormatSigned(value, format); }
std::string FormatNumber(uint64_t value, std::string_view format) { return FormatInteger(false, value, format, value); }
std::string FormatNumber(double value, std::string_view format) {
    return FormatFloating(value, format, kDoubleDigits);
}
// Kept apart from the double overload because widening changes the shortest digits: 0.1f gives
// "0.1", but as a double it would give 0.10000000149011612.
std::string FormatNumber(float value, std::string_view format) { return FormatFloating(value, format, kFloatDigits); }
std::string FloatToString(float value) { return FormatFloating(value, {}, kFloatDigits); }
std::string DoubleToString(double value) { return FormatFloating(value, {}, kDoubleDigits); }
