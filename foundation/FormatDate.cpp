// Dates as the game writes them into stored keys, reservation times, labels and the log clock, and reads
// them back.
#include "foundation/Format.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

// Pattern letters and month names are ASCII; the C library's case rules follow the device's language.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Index 0 is January: MonthName subtracts one from the month and ParseDate adds it back. The first
// three letters of every name differ, which the MMM form relies on when reading.
constexpr std::string_view kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
// Index 0 is Sunday, and both directions match this index against the number DayOfWeek returns.
constexpr std::string_view kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Fills with zeros on the left but never cuts: Padded(7, 2) is "07", Padded(2024, 3) is still
// "2024".
std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Letters not listed here pass through as plain text, so the T in yyyy-MM-ddTHH stands for itself.
bool IsPatternLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' || c == 't';
}

// Walks a date pattern: field(letter, count) for every run of one pattern letter, literal(char) otherwise.
// Returns false as soon as a callback does.
template <class Field, class Literal>
bool WalkDate(std::string_view pattern, Field field, Literal literal) {
    // The loop header does not advance i; each branch must move it past what it consumed.
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            // A quote that is never closed quotes the rest of the pattern; i then lands past the
            // end and the loop stops.
            if (end == std::string_view::npos) end = pattern.size();
            for (size_t j = i + 1; j < end; ++j) {
                if (!literal(pattern[j])) return false;
            }
            i = end + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // The escaped character is literal even when it is a pattern letter or a quote.
            if (!literal(pattern[i + 1])) return false;
            i += 2;
        } else if (IsPatternLetter(c)) {
            size_t run = i;
            while (run < pattern.size() && pattern[run] == c) ++run;
            // The whole run is one field: yyyyMMdd gives exactly three calls, ('y', 4), ('M', 2)
            // and ('d', 2).
            if (!field(c, static_cast<int>(run - i))) return false;
            i = run;
        } else {
            // A backslash that is the last character of the pattern also ends up here and stands
            // for itself.
            if (!literal(c)) return false;
            ++i;
        }
    }
    return true;
}

// A month outside 1..12 gives empty text instead of reading beside the table.
std::string_view MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : std::string_view{};
}

// Hours 0 and 12 both show as 12, and 13 shows as 1.
int TwelveHour(int hour) {
    int h = hour % 12;
    return h == 0 ? 12 : h;
}

}  // namespace

// Both callbacks return true, so the walk covers the whole pattern and its result needs no check.
// For 5 March 2024 at 14:07, "yyyyMMdd" gives 20240305 and "h:mm tt" gives 2:07 PM.
std::string FormatDate(const engine::DateTime& date, std::string_view pattern) {
    std::string out;
    WalkDate(
        pattern,
        [&](char letter, int count) {
            switch (letter) {
                // The year 2005 is "5" for y, "05" for yy and "2005" for yyyy.
                case 'y': out += count <= 2 ? Padded(date.year % 100, count) : Padded(date.year, count); break;
                case 'M':
                    if (count >= 4) {
                        out += MonthName(date.month);
                    } else if (count == 3) {
                        out += MonthName(date.month).substr(0, 3);
                    } else {
                        out += Padded(date.month, count);
                    }
                    break;
                case 'd':
                    if (count >= 3) {
                        int weekday = date.DayOfWeek();
                        std::string_view name = weekday >= 0 && weekday < 7 ? kDayNames[weekday] : "";
                        out += count == 3 ? name.substr(0, 3) : name;
                    } else {
                        out += Padded(date.day, count);
                    }
                    break;
                // Time fields are padded to two digits at most, however long the run of letters
                // is.
                case 'H': out += Padded(date.hour, std::min(count, 2)); break;
                case 'h': out += Padded(TwelveHour(date.hour), std::min(count, 2)); break;
                case 'm': out += Padded(date.minute, std::min(count, 2)); break;
                case 's': out += Padded(date.second, std::min(count, 2)); break;
                case 'f': {
                    std::string fraction = Padded(date.millisecond, 3);
                    // Cuts or extends the three digits on the right without rounding: 7 ms is
                    // "007", so ff gives "00" and ffffff gives "007000".
                    fraction.resize(count, '0');
                    out += fraction;
                    break;
                }
                case 't': {
                    std::string_view designator = date.hour < 12 ? "AM" : "PM";
                    out += count == 1 ? designator.substr(0, 1) : designator;
                    break;
                }
                default: break;
            }
            return true;
        },
        [&](char c) {
            out.push_back(c);
            return true;
        });
    return out;
}

// Walks the pattern and the text together, with `at` marking the next unread character. The first
// field or literal that does not fit ends the walk. `out` is written only after every check has
// passed, so a failed call leaves it as it was.
bool ParseDate(std::string_view text, std::string_view pattern, engine::DateTime& out) {
    // Fields that the pattern does not mention keep the values of a default DateTime.
    engine::DateTime parsed;
    size_t at = 0;
    // -1 means not seen. The hour and its AM/PM mark can come in either order, so they are
    // combined only after the walk.
    int hour12 = -1;
    int meridiem = -1;  // 0 AM, 1 PM
    int dayOfWeek = -1;

    // Exactly `min`..`max` ASCII digits.
    auto number = [&](int min, int max, int& value) {
        // Takes as many digits as allowed before looking at the next field: pattern "Md" on "111"
        // reads month 11 and day 1.
        int count = 0;
        value = 0;
        while (count < max && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at++] - '0');
            ++count;
        }
        return count >= min;
    };
    // Matches one word of the list at `at`, ignoring ASCII case. A length of 0 asks for the whole
    // word, otherwise only its first `length` letters. The position moves only on a match.
    auto name = [&](std::span<const std::string_view> names, size_t length, int& index) {
        for (size_t n = 0; n < names.size(); ++n) {
            std::string_view word = length ? names[n].substr(0, length) : names[n];
            // `at` never passes the end of the text, so this unsigned subtraction cannot wrap.
            if (text.size() - at < word.size()) continue;
            bool same = true;
            for (size_t k = 0; k < word.size() && same; ++k) {
                same = AsciiUpper(text[at + k]) == AsciiUpper(word[k]);
            }
            if (same) {
                at += word.size();
                index = static_cast<int>(n);
                return true;
            }
        }
        return false;
    };

    bool ok = WalkDate(
        pattern,
        [&](char letter, int count) {
            // For days and months a single letter accepts one or two digits, while a longer run
            // demands exactly its own length: M reads "3" or "12", MM needs "03".
            int fixed = count >= 2 ? count : 1;
            int widest = count >= 2 ? count : 2;
            switch (letter) {
                case 'y':
                    if (count <= 2) {
                        int year = 0;
                        if (!number(fixed, 2, year)) return false;
                        // Two-digit years fall in 1950..2049.
                        parsed.year = year < 50 ? 2000 + year : 1900 + year;
                        return true;
                    }
                    return number(count, count, parsed.year);
                case 'M':
                    if (count >= 3) {
                        int month = 0;
                        if (!name(kMonthNames, count == 3 ? 3 : 0, month)) return false;
                        parsed.month = month + 1;
                        return true;
                    }
                    return number(fixed, widest, parsed.month);
                case 'd':
                    if (count >= 3) return name(kDayNames, count == 3 ? 3 : 0, dayOfWeek);
                    return number(fixed, widest, parsed.day);
                case 'H': return number(fixed, std::min(widest, 2), parsed.hour);
                case 'h': return number(fixed, std::min(widest, 2), hour12);
                case 'm': return number(fixed, std::min(widest, 2), parsed.minute);
                case 's': return number(fixed, std::min(widest, 2), parsed.second);
                case 'f': {
                    int fraction = 0;
                    // At most seven digits, so the value stays below ten million and fits an int.
                    if (count > 7 || !number(count, count, fraction)) return false;
                    // Brings the fraction to milliseconds: "5" becomes 500, while "1234567"
                    // becomes 123 with the rest dropped.
                    for (int k = count; k < 3; ++k) fraction *= 10;
                    for (int k = count; k > 3; --k) fraction /= 10;
                    parsed.millisecond = fraction;
                    return true;
                }
                case 't': {
                    static constexpr std::string_view designators[2] = {"AM", "PM"};
                    return name(designators, count == 1 ? 1 : 0, meridiem);
                }
                default: return false;
            }
        },
        [&](char c) { return at < text.size() && text[at++] == c; });
    // Text left over after the pattern is a failure too.
    if (!ok || at != text.size()) return false;

    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12) return false;
        // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13. Without a mark the hour counts as
        // AM.
        parsed.hour = hour12 % 12 + (meridiem == 1 ? 12 : 0);
    } else if (meridiem == 1 && parsed.hour < 12) {
        // A 24-hour field beside a PM mark: 2 becomes 14, but 14 stays 14.
        parsed.hour += 12;
    }
    if (parsed.year < 1 || parsed.year > 9999) return false;
    // Runs before DayOfWeek, so the weekday is compared only for a date that passed. Milliseconds
    // are not passed in; the 'f' field already keeps them within 0..999.
    if (!engine::DateTime::IsValid(parsed.year, parsed.month, parsed.day, parsed.hour, parsed.minute, parsed.second)) {
        return false;
    }
    if (dayOfWeek >= 0 && parsed.DayOfWeek() != dayOfWeek) return false;
    out = parsed;
    return true;
}
