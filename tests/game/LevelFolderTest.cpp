// The level folder as an install or a player's hands may leave it: the levels are the level files by their
// names, whatever else lies beside them, and a level whose file is missing is reported, not hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/CSVReader.h"
#include "game/LevelLoader.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Files;

class LevelFolderTest : public EngineTest {
protected:
    LevelFolderTest() {
        CSVReader::isLevelEditor = false;
        CSVReader::levelFolder = "LevelData";
        engine::Application::SetPaths({folder / "data", folder / "Resources", folder / "StreamingAssets"});
    }
    // A folder holding exactly `names` (a name ending in "/" is a sub-folder).
    void Holds(const std::vector<std::string>& names) {
        const std::string levels = folder / "Resources/LevelData";
        for (const std::string& old : Files::ListFiles(levels)) Files::Delete(levels + "/" + old);
        Files::Delete(levels + "/sub");
        Files::CreateDirectories(levels);
        for (const std::string& name : names) {
            if (name.ends_with("/")) Files::CreateDirectories(levels + "/" + name);
            else Files::WriteAllText(levels + "/" + name, "LEVEL,LEVEL_DIFFICULTY,REWARD_COIN,REWARD_ITEM,IS_LARGE_LEVEL\n"
                                                           "2,1,50,x0000,False\n");
        }
    }

    enginetest::TempFolder folder;
};

TEST_F(LevelFolderTest, LevelsAreCountedByTheirFileNames) {
    const struct {
        const char* name;
        std::vector<std::string> files;
        int count;
        const char* reported;  // in the error about missing levels; "" when none
    } cases[] = {
        {"as shipped", {"LevelData_1.csv", "LevelData_2.csv", "LevelData_3.csv", "LevelSummary_3.csv"}, 3, ""},
        {"no summary", {"LevelData_1.csv", "LevelData_2.csv"}, 2, ""},
        {"strays beside the levels",
         {"LevelData_1.csv", "LevelData_2.csv", "README.txt", "LevelData_2.csv.bak", "LevelData_02.csv", "LevelData_0.csv",
          "LevelData_x.csv", "LevelData_3.txt", ".LevelData_4.csv.swp", "sub/", "LevelSummary_2.csv"},
         2, ""},
        {"a missing middle file", {"LevelData_1.csv", "LevelData_3.csv", "LevelData_4.csv", "LevelSummary_4.csv"}, 4, "level 2 of 1 to 4"},
        {"missing first files", {"LevelData_3.csv"}, 3, "level 1, 2 of 1 to 3"},
        {"nothing", {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Holds(c.files);
        engine::Log::ClearEntries();
        EXPECT_EQ(LevelLoader::LevelCount(), c.count);
        if (*c.reported) {
            EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, c.reported), 1);
            EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, folder / "Resources/LevelData"), 1) << "the folder is named";
        } else {
            EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
        }
    }
}

TEST_F(LevelFolderTest, TheSummaryIsFoundByItsName) {
    std::vector<LevelSummary> summaries;
    Holds({"LevelData_1.csv", "LevelData_2.csv", "LevelSummary_2.csv", "LevelSummary_9.csv", "Summary.csv"});
    LevelLoader::ReadLevelSummary(2, summaries);
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0].rewardCoin, 50);

    // A summary named for another count is the folder's summary all the same, with a warning.
    summaries.clear();
    Holds({"LevelData_1.csv", "LevelData_2.csv", "LevelData_3.csv", "LevelSummary_2.csv"});
    engine::Log::ClearEntries();
    LevelLoader::ReadLevelSummary(LevelLoader::LevelCount(), summaries);
    EXPECT_EQ(summaries.size(), 1u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "no LevelSummary_3.csv for its 3 levels; LevelSummary_2.csv"), 1);
}

}  // namespace
