// A registry over its file: typed reads with defaults, and the round trip of a settings file through
// read, edit, save and read again.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/Registry.h"
#include "tests/foundation/TextStoreFixture.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Drives a registry, an editable text of section headings and key=value lines, both in memory and
// through files in the temporary folders of the base fixture. Typed reads convert the stored text
// or fall back to the caller's default, and edits stay in memory until a save writes them out.
// Results are checked from two sides: through the getters, and as raw text from the registry or
// the file. Registries built without arguments start empty, so those tests need no file.
class RegistryTest : public TextStoreTest {};

enum class Quality { Low, Medium, High };
// Ties the stored words to the values. "Medium" in a file reads as Quality::Medium, while a word
// with no row here, such as "abc", gives the caller's default.
constexpr std::array<EnumName<Quality>, 3> kQualityNames{
    {{"Low", Quality::Low}, {"Medium", Quality::Medium}, {"High", Quality::High}}};

struct SettingsFile {
    const char* name;
    std::string text;  // as written by hand: every one holds SOUND volume 0.5, mute True, and GRAPHICS quality Medium
};

TEST_F(RegistryTest, SettingsFilesSurviveReadEditSaveAndReadAgain) {
    const std::vector<SettingsFile> files = {
        {"the store's own form", "\n#SOUND\nvolume=0.5\nmute=True\n\n#GRAPHICS\nquality=Medium\n"},
        {"Windows line ends", "\r\n#SOUND\r\nvolume=0.5\r\nmute=True\r\n\r\n#GRAPHICS\r\nquality=Medium\r\n"},
        {"tabs, notes and odd spacing",
         "settings of the player\n# SOUND \nvolume\t0.5\n\nmute\t:\tTrue\n#GRAPHICS\nquality=Medium"},
        {"names in other letter case", "#sound\nVOLUME=0.5\nMute=True\n#graphics\nQuality=Medium\n"},
    };
    for (const SettingsFile& file : files) {
        SCOPED_TRACE(file.name);
        // Every pass uses the same path, so this replaces the enciphered file saved by the pass
        // before with plain text. The registry therefore has to load both forms.
        Write(Persistent("/settings.txt"), file.text);
        Registry settings("/settings.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH);
        ASSERT_EQ(settings.wholeString(), file.text);
        // The defaults in these three reads differ from the stored values (1.0 against 0.5, false
        // against True, Low against Medium), so a read that missed its key would be noticed.
        EXPECT_FLOAT_EQ(settings.GetValueFloat("SOUND", "volume", 1.0f), 0.5f);
        EXPECT_TRUE(settings.GetValueBool("SOUND", "mute", false));
        EXPECT_EQ(settings.GetValueEnum("GRAPHICS", "quality", Quality::Low, kQualityNames), Quality::Medium);

        // The first two edits replace values that exist; vsync is a new key in a section that is
        // already there.
        settings.SetValue("SOUND", "volume", 0.25f);
        settings.SetValue("SOUND", "mute", false);
        settings.SetValue("GRAPHICS", "vsync", 1);
        EXPECT_EQ(settings.GetValueInt("GRAPHICS", "frames", 60), 60);  // a default is added when read
        ASSERT_TRUE(settings.SaveFileInPersistentDataPath("/settings.txt"));
        EXPECT_EQ(Read(Persistent("/settings.txt")).find("volume"), std::string::npos);  // enciphered

        // A second registry on the same path must decipher the file to get the same text, so these
        // checks do not depend on what the first one holds in memory.
        Registry again("/settings.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH);
        EXPECT_EQ(again.wholeString(), settings.wholeString());
        EXPECT_FLOAT_EQ(again.GetValueFloat("SOUND", "volume", 1.0f), 0.25f);
        EXPECT_FALSE(again.GetValueBool("SOUND", "mute", true));
        EXPECT_EQ(again.GetValueInt("graphics", "VSYNC", 0), 1);
        // 60, not 30: the default added by the earlier read was saved along with the edits and now
        // counts as a stored value.
        EXPECT_EQ(again.GetValueInt("GRAPHICS", "frames", 30), 60);
        EXPECT_EQ(again.GetValue("GRAPHICS", "quality", "Low"), "Medium");
        // One section of each name: the edits went where the reads found them.
        EXPECT_EQ(again.wholeString().find("#SOUND", again.wholeString().find("#SOUND") + 1), std::string::npos);
        // The sum is 1 when just one of the two spellings is found; a duplicate in the other
        // letter case would make it 2.
        EXPECT_EQ(FileIO::SectionIsExist(again.wholeString(), "GRAPHICS") +
                      FileIO::SectionIsExist(again.wholeString(), "graphics"),
                  1);
    }
}

TEST_F(RegistryTest, ATypedReadOfAMissingKeyStoresTheDefault) {
    Registry registry;
    EXPECT_EQ(registry.GetValueInt("GAME", "level", 7), 7);
    EXPECT_EQ(registry.wholeString(), "\n#GAME\nlevel=7\n");
    // The first read stored 7, so the different default of this read no longer matters.
    EXPECT_EQ(registry.GetValueInt("GAME", "level", 9), 7);
    EXPECT_FLOAT_EQ(registry.GetValueFloat("GAME", "speed", 1.5f), 1.5f);
    EXPECT_EQ(registry.GetValue("GAME", "name", "Plim"), "Plim");
    EXPECT_TRUE(registry.KeyIsExist("GAME", "speed"));
    EXPECT_TRUE(registry.KeyIsExist("GAME", "name"));
    // level, speed and name, each added by its first read; reading level again added no second
    // line.
    EXPECT_EQ(registry.GetCountKeyValuePair("GAME"), 3);
}

TEST_F(RegistryTest, AnEmptyDefaultIsNotStoredAndComesBack) {
    Registry registry;
    EXPECT_EQ(registry.GetValue("GAME", "name", ""), "");
    // Starts as "x" to show that the result is overwritten even when the key is missing and the
    // default is empty.
    std::string result = "x";
    registry.GetValue("GAME", "name", result, "");
    EXPECT_EQ(result, "");
    // Not even the section heading is added.
    EXPECT_EQ(registry.wholeString(), "");
}

TEST_F(RegistryTest, BoolsReadTrueFalseOrOne) {
    struct Case {
        std::string stored;
        bool expected;
    };
    const std::vector<Case> cases = {{"True", true}, {"tRuE", true}, {"1", true}, {"False", false},
                                     {"FALSE", false}, {"yes", false}, {"0", false}, {"2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Registry registry;
        registry.SetValue("A", "flag", c.stored);
        // The default is the opposite of the expected answer. "yes" is read with the default true
        // and must still give false: a stored text that is not recognised means false, not the
        // default.
        EXPECT_EQ(registry.GetValueBool("A", "flag", !c.expected), c.expected);
    }
    Registry registry;
    EXPECT_TRUE(registry.GetValueBool("A", "missing", true));
    EXPECT_EQ(FileIO::GetValue(registry.wholeString(), "A", "missing"), "True");
}

TEST_F(RegistryTest, NumbersRoundTripInTheirShortestForm) {
    Registry registry;
    registry.SetValue("N", "f", 0.1f);
    // This is 2^53 + 1, the first positive whole number a double cannot hold. A detour through
    // double would bring back a number ending in 992.
    registry.SetValue("N", "big", int64_t{9007199254740993});
    registry.SetValue("N", "d", 2.5);
    // The shortest text that reads back as the same float, not the longer digits that 0.1f shows
    // once widened to double.
    EXPECT_EQ(FileIO::GetValue(registry.wholeString(), "N", "f"), "0.1");
    EXPECT_FLOAT_EQ(registry.GetValueFloat("N", "f", 0), 0.1f);
    int64_t big = 0;
    registry.GetValue("N", "big", big, int64_t{0});
    EXPECT_EQ(big, 9007199254740993);
    double d = 0;
    // The default is an integer although the result is a double. It is unused here because the key
    // exists; for d2 below it is converted from 4 to 4.0.
    registry.GetValue("N", "d", d, int64_t{4});
    EXPECT_DOUBLE_EQ(d, 2.5);
    registry.GetValue("N", "d2", d, int64_t{4});
    EXPECT_DOUBLE_EQ(d, 4.0);
    int notANumber = 0;
    registry.SetValue("N", "text", "abc");
    // The key exists but its text is no number, which is treated like a missing value: the default
    // 5 comes back.
    registry.GetValue("N", "text", notANumber, 5);
    EXPECT_EQ(notANumber, 5);
    EXPECT_EQ(registry.GetValueEnum("N", "text", Quality::High, kQualityNames), Quality::High);
}

TEST_F(RegistryTest, DeletingTheOnlySectionEmptiesTheRegistry) {
    Registry registry;
    registry.SetValue("A", "k", "v");
    registry.DelSection("A", false);
    EXPECT_EQ(registry.wholeString(), "");
    // Removing the last section clears the whole text, and this log line reports it.
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "[FileIO] DelSection : Clear wholeString"));
    registry.SetValue("A", "k", "v");
    registry.ClearDataToNULL();
    EXPECT_EQ(registry.wholeString(), "");
}

TEST_F(RegistryTest, ALoadThatFailsKeepsWhatTheRegistryHeld) {
    Registry registry;
    registry.SetValue("A", "k", "v");
    const std::string held = registry.wholeString();
    // A failed load returns false and leaves the earlier text in place, so a caller can go on with
    // what it had.
    EXPECT_FALSE(registry.LoadFileInPersistentDataPath("/missing.txt", ""));
    EXPECT_EQ(registry.wholeString(), held);
    Registry fromTemplate;
    Write(Resource("/Templates/Game.txt"), "\n#GAME\nlevel=1\n");
    // The folder has no game.txt yet, so the text comes from the template in Resources, which is
    // named without its extension, and is also written to the requested path.
    ASSERT_TRUE(fromTemplate.LoadFileInStreamingAssets("/game.txt", "Templates/Game"));
    EXPECT_EQ(fromTemplate.GetValueInt("GAME", "level", 0), 1);
    EXPECT_EQ(Read(engine::Application::streamingAssetsPath() + "/game.txt"), "\n#GAME\nlevel=1\n");  // plain there
}

}  // namespace
