// The player's language and region, read from the desktop's locale, pick the game's texts and fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Device.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Device;

// Sets the locale variables for one test and puts the old values back afterwards.
class DeviceTest : public EngineTest {
protected:
    // A name that is set is copied before it is removed, so each test starts with none of the
    // three variables in its environment.
    DeviceTest() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            // The text is copied because the pointer from getenv need not stay valid once the
            // environment changes. A variable that was not set leaves its optional empty.
            if (value) saved[i] = value;
            ::unsetenv(kNames[i]);
        }
    }
    // An unset variable is removed again rather than set to an empty text, so the process gets
    // back exactly what it had.
    ~DeviceTest() override {
        for (int i = 0; i < 3; ++i) {
            if (saved[i]) ::setenv(kNames[i], saved[i]->c_str(), 1);
            else ::unsetenv(kNames[i]);
        }
        // The overrides belong to Device and not to the fixture, so one left in place would reach
        // the next test.
        Device::SetLanguageOverride("");
        Device::SetRegionOverride("");
    }

    // saved[i] belongs to kNames[i], and both loops run to 3, so a new name needs all of these
    // changed together.
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
};

TEST_F(DeviceTest, LocaleTextsGiveLanguageAndRegion) {
    // A written script beats the one the region suggests: zh_HK gives zh-Hant, but zh-Hans-HK
    // gives zh-Hans and keeps HK. The old codes iw and in become he and id, letter case is evened
    // out (FR_fr gives fr and FR), and the numeric area in es_419 gives no region.
    const struct { const char* locale; const char* language; const char* region; } cases[] = {
        {"ko_KR.UTF-8", "ko", "KR"},
        {"en_US.UTF-8", "en", "US"},
        {"ja_JP.eucJP", "ja", "JP"},
        {"de_DE@euro", "de", "DE"},
        {"pt_BR", "pt", "BR"},
        {"pt-BR", "pt", "BR"},
        {"th", "th", ""},
        {"zh_CN.UTF-8", "zh-Hans", "CN"},
        {"zh_SG", "zh-Hans", "SG"},
        {"zh", "zh-Hans", ""},
        {"zh_TW.UTF-8", "zh-Hant", "TW"},
        {"zh_HK", "zh-Hant", "HK"},
        {"zh_MO", "zh-Hant", "MO"},
        {"zh-Hant", "zh-Hant", ""},
        {"zh-Hans-HK", "zh-Hans", "HK"},
        {"zh_Hant_TW", "zh-Hant", "TW"},
        {"iw_IL", "he", "IL"},
        {"in_ID", "id", "ID"},
        {"es_419", "es", ""},
        {"FR_fr", "fr", "FR"},
        {"C", "", ""},
        {"POSIX", "", ""},
        {"C.UTF-8", "", ""},
        {"", "", ""},
        {"1234", "", ""},
    };
    for (const auto& c : cases) {
        engine::LocaleParts parts = Device::ParseLocale(c.locale);
        EXPECT_EQ(parts.language, c.language) << c.locale;
        EXPECT_EQ(parts.region, c.region) << c.locale;
    }
}

// Each variable is added while the weaker ones stay set, so a changed answer proves which one
// wins: LC_ALL, then LC_MESSAGES, then LANG.
TEST_F(DeviceTest, TheEnvironmentIsReadInLocaleOrder) {
    EXPECT_EQ(Device::Language(), "en");  // nothing set
    EXPECT_EQ(Device::Region(), "US");
    ::setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Device::Language(), "ko");
    EXPECT_EQ(Device::Region(), "KR");
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Device::Language(), "ja");
    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Device::SystemLocale(), "zh_TW.UTF-8");
    EXPECT_EQ(Device::Language(), "zh-Hant");
    EXPECT_EQ(Device::Region(), "TW");
    ::setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(Device::Language(), "ja");
    ::setenv("LC_MESSAGES", "C", 1);
    // "C" is a set value that names no language, so the search ends there with the defaults en and
    // US. It does not go on to LANG, which still holds ko_KR.
    EXPECT_EQ(Device::Language(), "en");
    EXPECT_EQ(Device::Region(), "US");
}

TEST_F(DeviceTest, OverridesComeFirst) {
    ::setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_TRUE(Device::SetLanguageOverride("zh_HK"));
    // The region has its own override, so the HK in the language text above does not count. Lower
    // case is accepted and comes back as JP.
    EXPECT_TRUE(Device::SetRegionOverride("jp"));
    EXPECT_EQ(Device::Language(), "zh-Hant");
    EXPECT_EQ(Device::Region(), "JP");

    // A refused override returns false and leaves the earlier one in force. "C" names no language,
    // "JPN" has three letters and "1A" has a digit.
    EXPECT_FALSE(Device::SetLanguageOverride("C"));
    EXPECT_FALSE(Device::SetRegionOverride("JPN"));
    EXPECT_FALSE(Device::SetRegionOverride("1A"));
    EXPECT_EQ(Device::Language(), "zh-Hant");
    EXPECT_EQ(Device::Region(), "JP");

    EXPECT_TRUE(Device::SetLanguageOverride(""));
    EXPECT_TRUE(Device::SetRegionOverride(""));
    EXPECT_EQ(Device::Language(), "ko");
    EXPECT_EQ(Device::Region(), "KR");
}

TEST_F(DeviceTest, ModelAndSystem) {
    EXPECT_EQ(Device::Model(), "Desktop");
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(Device::OperatingSystem().rfind("Linux ", 0), 0u) << Device::OperatingSystem();
}

}  // namespace
