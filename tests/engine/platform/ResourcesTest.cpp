// Text assets come from below Resources/ and nowhere else, whatever a level name or table cell says.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Application;
using engine::Files;
using engine::Resources;

// Builds a small Resources tree with one file beside it, then points Application at the tree. The
// old paths are read before they are replaced and put back at the end, because they are shared by
// the whole process.
class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() : saved{Application::persistentDataPath(), Application::resourcesPath(),
                            Application::streamingAssetsPath()} {
        std::string resources = folder / "Resources";
        Files::CreateDirectories(resources + "/LevelData/Old");
        Files::WriteAllText(resources + "/LevelData/LevelData_1.csv", "level,1");
        Files::WriteAllText(resources + "/LevelData/LevelData_2.txt", "level,2");
        // Starts with a dot and has .csv only in the middle, so it must not be counted as a level.
        Files::WriteAllText(resources + "/LevelData/.LevelData_3.csv.swp", "editor leftover");
        Files::WriteAllText(resources + "/LevelData/Old/LevelData_9.csv", "old level");
        // The three escaped bytes are the UTF-8 byte-order mark. A hex escape runs on over every
        // hex digit after it, and it ends here only because K is not one. A key starting with A to
        // F would need the string split.
        Files::WriteAllText(resources + "/StringData.csv", "\xEF\xBB\xBFKey,Korean\nTitle,플림베리");
        Files::WriteAllText(resources + "/Config.json", "{}");
        Files::WriteAllText(resources + "/notes.md", "exact name");
        Files::WriteAllText(folder / "secret.txt", "outside");
        Application::SetPaths({folder / "data", resources, folder / "StreamingAssets"});
    }
    // The body runs before the members are destroyed, so the paths no longer point into the folder
    // when it is removed.
    ~ResourcesTest() override { Application::SetPaths(saved); }

    enginetest::TempFolder folder;
    engine::AppPaths saved;
};

TEST_F(ResourcesTest, FindsTextsByPathWithOrWithoutTheirExtension) {
    // The .csv, .txt and .json extensions may be left out. The .md file is found only by its full
    // name, as the missing "notes" in the next test shows.
    const struct { const char* path; const char* text; } cases[] = {
        {"LevelData/LevelData_1", "level,1"},
        {"LevelData/LevelData_2", "level,2"},
        {"LevelData/LevelData_1.csv", "level,1"},
        {"./Config", "{}"},
        {"notes.md", "exact name"},
        {"StringData", "Key,Korean\nTitle,플림베리"},  // the byte-order mark is not part of the first cell
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_TRUE(Resources::LoadText(c.path, text)) << c.path;
        EXPECT_EQ(text, c.text) << c.path;
    }
}

TEST_F(ResourcesTest, MissingTextsAndFoldersAreNotFound) {
    for (const char* path : {"LevelData/LevelData_404", "LevelData", "", "notes"}) {
        // The text starts out filled, so the check below proves that a failed load empties it
        // rather than leaving the previous asset's contents.
        std::string text = "left over";
        EXPECT_FALSE(Resources::LoadText(path, text)) << path;
        EXPECT_EQ(text, "") << path;
    }
}

TEST_F(ResourcesTest, PathsThatLeaveResourcesAreRefused) {
    // Left without its extension, like an ordinary asset path. The file secret.txt does exist, so
    // the load fails because of where it lies and not because it is missing.
    const std::string outside = folder / "secret";
    // "LevelData/../../secret" goes down one folder and up two, which ends beside Resources. The
    // last path does the same with a doubled slash.
    for (const std::string& path : {std::string("../secret"), std::string("LevelData/../../secret"),
                                    std::string(".."), outside, std::string("/etc/hostname"),
                                    std::string("LevelData/..//../secret")}) {
        // Cleared for each path, so that the count of 1 below belongs to this path alone.
        engine::Log::ClearEntries();
        std::string text;
        EXPECT_FALSE(Resources::LoadText(path, text)) << path;
        EXPECT_EQ(text, "") << path;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "refused"), 1) << path;
    }
    EXPECT_EQ(Resources::CountInFolder(".."), 0);
    EXPECT_EQ(Resources::CountInFolder("LevelData/../.."), 0);
}

TEST_F(ResourcesTest, CountsTheFilesDirectlyInAFolder) {
    EXPECT_EQ(Resources::CountInFolder("LevelData"), 2);  // not the hidden file, not the sub-folder's level
    EXPECT_EQ(Resources::CountInFolder("LevelData/Old"), 1);
    EXPECT_EQ(Resources::CountInFolder("Nowhere"), 0);
    // The three are StringData.csv, Config.json and notes.md. The LevelData folder beside them is
    // not counted.
    EXPECT_EQ(Resources::CountInFolder(""), 3);
}

}  // namespace
