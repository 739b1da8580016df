/*
 * Answers which machine the game runs on and which language and region the player uses. Language
 * and Region look first at an in-process override, then at SystemLocale read through ParseLocale,
 * then at a fixed default, so neither returns an empty string. SetLanguageOverride sends its input
 * through the same parser, so an override and an environment value come out in the same form. The
 * two overrides are independent process-wide strings with no lock, so setting one must not overlap
 * with reads on another thread.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Built on first use, so it is ready even when called during another file's static initialisation.
// Empty means that no override is set.
std::string& LanguageOverride() {
    static std::string code;
    return code;
}

std::string& RegionOverride() {
    static std::string code;
    return code;
}

bool AllLetters(std::string_view text) {
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return !text.empty();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::vector<std::string_view> SplitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end so that the last part is pushed too: "zh_TW" gives "zh" and "TW",
    // and an empty text gives one empty part.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '_' || text[i] == '-') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Traditional characters are read in Taiwan, Hong Kong and Macau; simplified ones elsewhere.
std::string ChineseScript(std::string_view script, std::string_view region) {
    // A script named in the tag wins over the region: "zh-Hans-TW" gives "zh-Hans". ParseLocale
    // has already folded the case of both arguments, which these exact comparisons rely on.
    if (script == "hant") return "zh-Hant";
    if (script == "hans") return "zh-Hans";
    return region == "TW" || region == "HK" || region == "MO" ? "zh-Hant" : "zh-Hans";
}

}  // namespace

std::string Device::Model() { return "Desktop"; }

std::string Device::OperatingSystem() {
    struct utsname name {};
    if (::uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

LocaleParts Device::ParseLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 tags (language-Script-REGION) are read too.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string_view> parts = SplitParts(locale);
    // "C" is too short and "POSIX" too long to be a language, so both end here with empty parts.
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !AllLetters(parts[0])) return {};
    LocaleParts result;
    result.language = Lower(parts[0]);
    std::string script;
    for (size_t i = 1; i < parts.size(); ++i) {
        // Parts are told apart by shape, not position, and the first of each kind wins; anything
        // else, such as the "419" of "es-419", is skipped.
        if (parts[i].size() == 4 && AllLetters(parts[i]) && script.empty()) script = Lower(parts[i]);
        else if (parts[i].size() == 2 && AllLetters(parts[i]) && result.region.empty()) result.region = Upper(parts[i]);
    }
    if (result.language == "iw") result.language = "he";
    if (result.language == "in") result.language = "id";
    if (result.language == "ji") result.language = "yi";
    if (result.language == "zh") result.language = ChineseScript(script, result.region);
    return result;
}

std::string Device::SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable holding "C" still ends the search, even if a later one names a language.
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

std::string Device::Language() {
    if (!LanguageOverride().empty()) return LanguageOverride();
    std::string language = ParseLocale(SystemLocale()).language;
    return language.empty() ? "en" : language;
}

std::string Device::Region() {
    if (!RegionOverride().empty()) return RegionOverride();
    std::string region = ParseLocale(SystemLocale()).region;
    return region.empty() ? "US" : region;
}

bool Device::SetLanguageOverride(std::string_view code) {
    if (code.empty()) {
        LanguageOverride().clear();
        return true;
    }
    // Only the language is kept: "pt-BR" stores "pt" and leaves the region alone, while "zh_TW"
    // stores "zh-Hant" because its territory chose the script.
    std::string language = ParseLocale(code).language;
    if (language.empty()) return false;
    LanguageOverride() = language;
    return true;
}

bool Device::SetRegionOverride(std::string_view code) {
    if (code.empty()) {
        RegionOverride().clear();
        return true;
    }
    if (code.size() != 2 || !AllLetters(code)) return false;
    RegionOverride() = Upper(code);
    return true;
}

}  // namespace engine
