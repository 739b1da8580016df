// The typed reads of Registry: every value is stored as text and read back in the C locale.
#include <charconv>
#include <cstdint>

#include "foundation/CsvValue.h"
#include "foundation/Format.h"
#include "foundation/Registry.h"
#include "foundation/SectionText.h"

namespace {

// A whole number or a decimal as the store writes it, white space around it and a leading '+' allowed.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = SectionText::Trim(text);
    // std::from_chars accepts a leading '-' but not a '+', so the plus is taken off by hand.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    std::from_chars_result read{};
    if constexpr (std::is_floating_point_v<T>) {
        read = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    } else {
        read = std::from_chars(text.data(), text.data() + text.size(), value);
    }
    // The number must fill the whole text: for int64_t "12" gives 12, while "12.5" stops at the
    // point and "12abc" at the 'a', and both are refused. A value out of range sets `ec`. `out` is
    // written on success alone.
    if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace

bool Registry::Read(const TextForm& thisSection, const TextForm& thisKey, std::string_view defaultText,
                    std::string& value) {
    // Adding comes before reading, so the lookup below finds a key that was missing until now. An
    // empty default adds nothing: the key stays missing and the read returns false.
    if (!defaultText.empty()) FileIO::AddKeyValueWhereFound(reg, thisSection, thisKey, defaultText);
    return FileIO::GetValue(reg, thisSection, thisKey, value);
}

std::string Registry::GetValue(const TextForm& thisSection, const TextForm& thisKey, std::string_view defaultValue) {
    std::string value;
    return Read(thisSection, thisKey, defaultValue, value) ? value : std::string(defaultValue);
}

float Registry::GetValueFloat(const TextForm& thisSection, const TextForm& thisKey, float defaultValue) {
    float result = defaultValue;
    GetValue(thisSection, thisKey, result, defaultValue);
    return result;
}

int Registry::GetValueInt(const TextForm& thisSection, const TextForm& thisKey, int defaultValue) {
    int result = defaultValue;
    GetValue(thisSection, thisKey, result, defaultValue);
    return result;
}

bool Registry::GetValueBool(const TextForm& thisSection, const TextForm& thisKey, bool defaultValue) {
    bool result = defaultValue;
    GetValue(thisSection, thisKey, result, defaultValue);
    return result;
}

void Registry::GetValue(const TextForm& thisSection, const TextForm& thisKey, std::string& result,
                        std::string_view defaultValue) {
    result = GetValue(thisSection, thisKey, defaultValue);
}

void Registry::GetValue(const TextForm& thisSection, const TextForm& thisKey, float& result, float defaultValue) {
    std::string text;
    // The parse is skipped when nothing was read, and the default is assigned after either
    // failure, whatever a failed parse left in `result`. Text that does not parse stays in the
    // store: with "volume=loud" and a default of 0.8 the caller gets 0.8 and the entry still says
    // "loud".
    if (!Read(thisSection, thisKey, FloatToString(defaultValue), text) || !CsvValue::TryParseFloat(text, result)) {
        result = defaultValue;
    }
}

void Registry::GetValue(const TextForm& thisSection, const TextForm& thisKey, int& result, int defaultValue) {
    std::string text;
    if (!Read(thisSection, thisKey, std::to_string(defaultValue), text) || !CsvValue::TryParseInt(text, result)) {
        result = defaultValue;
    }
}

void Registry::GetValue(const TextForm& thisSection, const TextForm& thisKey, int64_t& result, int64_t defaultValue) {
    std::string text;
    if (!Read(thisSection, thisKey, std::to_string(defaultValue), text) || !ParseNumber(text, result)) {
        result = defaultValue;
    }
}

void Registry::GetValue(const TextForm& thisSection, const TextForm& thisKey, double& result, int64_t defaultValue) {
    std::string text;
    // The default is a whole number, so 3 is stored as "3" and read back as 3.0, yet a stored
    // "2.5" parses here too. Beyond 2^53 a double cannot hold every whole number, so a large
    // default may come back rounded.
    if (!Read(thisSection, thisKey, std::to_string(defaultValue), text) || !ParseNumber(text, result)) {
        result = static_cast<double>(defaultValue);
    }
}

void Registry::GetValue(const TextForm& thisSection, const TextForm& thisKey, bool& result, bool defaultValue) {
    std::string text;
    if (!Read(thisSection, thisKey, defaultValue ? "True" : "False", text)) {
        result = defaultValue;
    } else if (SectionText::SameText(text, "True", true)) {
        result = true;
    } else if (SectionText::SameText(text, "False", true)) {
        result = false;
    } else {
        // Other text counts as false whatever the default is: "yes" gives false even when the
        // default is true. The default applies only when nothing could be read.
        result = text == "1";
    }
}
