// The composite formats: "{index[,width][:format]}" placeholders in a text.
#include "foundation/Format.h"

#include <charconv>
#include <cstdlib>

// Turns a pattern and its arguments into one text. FormatArgs scans the pattern once from left to
// right, copies plain characters and asks ToString for each valid placeholder, which picks the
// writer by the argument's kind. Bool and Char share signedValue, and a Float is narrowed back so
// that it is written with float digits. Bool, Char and Text ignore the format.
std::string FormatArg::ToString(std::string_view format) const {
    switch (kind) {
        case Kind::Signed: return FormatNumber(signedValue, format);
        case Kind::Unsigned: return FormatNumber(unsignedValue, format);
        case Kind::Float: return FormatNumber(static_cast<float>(doubleValue), format);
        case Kind::Double: return FormatNumber(doubleValue, format);
        case Kind::Bool: return signedValue ? "True" : "False";
        case Kind::Char: return std::string(1, static_cast<char>(signedValue));
        case Kind::Text: break;
    }
    return std::string(text);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            out.push_back('}');
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // "{index[,width][:format]}"; anything else is written as it stands.
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        // The colon is looked for before the comma, so a comma inside the format is not taken for
        // a width: "{0:#,##0}" gives index 0, format "#,##0" and no width.
        size_t colon = item.find(':');
        if (colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        size_t comma = item.find(',');
        bool valid = true;
        if (comma != std::string_view::npos) {
            std::string_view w = item.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
            auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
            // The whole of the width has to be a number; "5x" parses as 5 but stops early, which
            // makes the placeholder invalid.
            valid = ec == std::errc() && end == w.data() + w.size();
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        // Rejects "{}", "{-1}", "{ 0}" and an index past the last argument, so args[index] below
        // is always in range.
        valid = valid && !item.empty() && ec == std::errc() && end == item.data() + item.size() &&
                index < args.size();
        if (!valid) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            std::string text = args[index].ToString(format);
            // Width counts bytes and never cuts: for 42, "{0,5}" gives three spaces and "42",
            // "{0,-5}" gives "42" and three spaces, and "{0,1}" gives "42".
            size_t pad = static_cast<size_t>(std::abs(width));
            if (width > 0 && text.size() < pad) out.append(pad - text.size(), ' ');
            out += text;
            if (width < 0 && text.size() < pad) out.append(pad - text.size(), ' ');
        }
        // Goes on after the placeholder in the pattern, so braces inside an argument's text are
        // not read as placeholders.
        i = close + 1;
    }
    return out;
}
