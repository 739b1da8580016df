#pragma once
// Facts about the device the game runs on: model, operating system, and the player's language and region.
// The language and region come from the environment's locale (LC_ALL, then LC_MESSAGES, then LANG) unless
// an override is set (for example from a command-line option).
#include <string>
#include <string_view>

namespace engine {

struct LocaleParts {
    std::string language;  // ISO 639-1 ("ko", "en"); Chinese as "zh-Hans" or "zh-Hant"; "" when unknown
    std::string region;    // two upper-case letters ("KR"); "" when the locale names none
};

class Device {
public:
    static std::string Model();            // "Desktop"
    static std::string OperatingSystem();  // from uname: "Linux 6.1.0-18-amd64 x86_64"

    static std::string Language();  // the override, else the environment's language, else "en"
    static std::string Region();    // the override, else the environment's territory, else "US"
    static std::string SystemLocale();  // the first non-empty of LC_ALL, LC_MESSAGES, LANG ("" when none)

    // A locale or language code ("ja", "zh_TW", "pt-BR"), read like the environment's; "" clears.
    // False (and the override unchanged) when it names no language.
    static bool SetLanguageOverride(std::string_view code);
    // Two letters, any case; "" clears. False (and the override unchanged) otherwise.
    static bool SetRegionOverride(std::string_view code);

    // "ko_KR.UTF-8" -> {"ko", "KR"}; "zh_TW" -> {"zh-Hant", "TW"}; "zh_CN" and "zh" -> "zh-Hans";
    // "zh-Hant" -> {"zh-Hant", ""}; "C" and "POSIX" -> {"", ""}. Old codes are renewed (iw -> he, in -> id).
    static LocaleParts ParseLocale(std::string_view locale);
};

}  // namespace engine
