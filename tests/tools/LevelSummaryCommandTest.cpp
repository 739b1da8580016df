/*
 * Checks that a folder of numbered level files is summarised into one CSV of the levels that stand
 * out, and that copying a level into a project's resources stays inside them. Each test works in
 * its own directory on disk: it writes levels there, runs the command on the root, then compares
 * the report, the files left behind and the log. The base fixture clears the log, so counted
 * messages belong to the running test alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "editor/LevelFileResources.h"
#include "editor/LevelFileSummary.h"
#include "editor/LevelFileWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "foundation/CSVReader.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Files;

class LevelSummaryCommandTest : public EngineTest {
protected:
    LevelSummaryCommandTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/summary-tests/" + info->name();
        // Levels or summaries left by an earlier run would change the counts, so the directory is
        // emptied at the start. Nothing removes it afterwards, so a failed test's files can be
        // looked at.
        std::filesystem::remove_all(root);
        folder = root + "/LevelData";
        Files::CreateDirectories(folder);
    }

    // Level n of `gridX` columns, hard when `difficulty`; written with or without its size columns.
    void WriteLevel(int n, int difficulty = 0, int gridX = 11, std::string sub = "", bool withSize = true) {
        LevelData level;
        level.level = n;
        level.gridX = gridX;
        level.gridY = 64;
        level.cells.assign(3, CellCode{true, -1, -1, 1, -1});
        level.levelDifficulty = difficulty;
        level.starScore = {1, 2, 3};
        level.starMax = 4;
        std::string text = LevelFileWriter::ToText(level);
        if (!withSize) {
            // The 14 characters are both header names with their commas. The two columns must
            // stand side by side in the writer's output: if the text were not found, replace would
            // throw out_of_range.
            text.replace(text.find(",GRID_X,GRID_Y"), 14, "");
            // Cuts the matching values out of the data: for gridX 11 that is ",11,64", the 4 fixed
            // characters plus 2 digits. The search runs from the end, so the last match is the one
            // removed.
            text.replace(text.rfind("," + std::to_string(gridX) + ",64"), 4 + std::to_string(gridX).size(), "");
        }
        const std::string dir = sub.empty() ? folder : folder + "/" + sub;
        Files::CreateDirectories(dir);
        // A failure here leaves only this helper, not the calling test; ASSERT_TRUE also needs the
        // function to return void.
        ASSERT_TRUE(Files::WriteAllText(dir + "/LevelData_" + std::to_string(n) + ".csv", text));
    }
    // Counts the log entries that contain the text anywhere, so a test needs to give only the part
    // of a message it cares about.
    static int Logged(std::string_view text) {
        return static_cast<int>(std::count_if(engine::Log::Entries().begin(), engine::Log::Entries().end(),
                                              [text](const engine::LogEntry& e) { return e.text.find(text) != std::string::npos; }));
    }

    // The command is given root and finds the levels in folder, the LevelData directory below it,
    // where the summary is written too.
    std::string root, folder;
};

TEST_F(LevelSummaryCommandTest, ListsOnlyHardRewardedAndWideLevels) {
    // Level 3 is hard and level 5 has 12 columns instead of 11, so two levels earn a row and the
    // other three are skipped.
    for (int n = 1; n <= 5; ++n) WriteLevel(n, n == 3 ? 1 : 0, n == 5 ? 12 : 11);
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "", false, 0);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.name, "LevelSummary_5.csv");
    EXPECT_EQ(report.handled, 5);
    EXPECT_EQ(report.written, 2);
    EXPECT_EQ(report.skipped, 3);
    // The logged line carries the same numbers as the report: handled, then written/skipped.
    EXPECT_EQ(Logged("LevelSummary_5.csv : 5 (2/3)"), 1);
    auto text = Files::ReadAllText(folder + "/LevelSummary_5.csv");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "LEVEL,LEVEL_DIFFICULTY,REWARD_COIN,REWARD_ITEM,IS_LARGE_LEVEL\n3,1,0,x0000,False\n5,0,0,x0000,True\n");
}

TEST_F(LevelSummaryCommandTest, ALevelWithoutSizeColumnsIsNeverLarge) {
    // Difficulty 2 earns the level its row, so the False in the last column can be seen even
    // though the file gives no size.
    WriteLevel(1, 2, 11, "", false);
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "", false, 0);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(*Files::ReadAllText(report.path), "LEVEL,LEVEL_DIFFICULTY,REWARD_COIN,REWARD_ITEM,IS_LARGE_LEVEL\n1,2,0,x0000,False\n");
}

TEST_F(LevelSummaryCommandTest, AGapIsLoggedAndSkipped) {
    for (int n : {1, 2, 3, 5}) WriteLevel(n, 1);
    // With 5 given as the last level, the missing level 4 is noticed and logged once, and the four
    // levels present are still written.
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "", false, 5);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(Logged("Ignore Jumping Index (Hell)"), 1);
    EXPECT_EQ(report.written, 4);
}

TEST_F(LevelSummaryCommandTest, AnUnreadableLevelIsSkippedWithAWarning) {
    WriteLevel(1, 1);
    ASSERT_TRUE(Files::WriteAllText(folder + "/LevelData_2.csv", "LEVEL,CELL\n2,O-1\n"));
    WriteLevel(3, 1);
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "", false, 0);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.written, 2);
    // The unreadable file counts neither as handled nor as written, so three files give 2 for
    // both.
    EXPECT_EQ(report.handled, 2);
    EXPECT_EQ(Logged("1 : "), 1);  // the file's place in the listing, then the reason
}

TEST_F(LevelSummaryCommandTest, WithoutALastLevelTheFolderDecidesAndOldSummariesGoAfterTheNewOneIsWritten) {
    for (int n = 1; n <= 4; ++n) WriteLevel(n, 1);
    ASSERT_TRUE(Files::WriteAllText(folder + "/LevelSummary_3.csv", "old"));
    ASSERT_TRUE(Files::WriteAllText(folder + "/LevelSummary_3.csv.meta", "old"));
    ASSERT_TRUE(Files::WriteAllText(folder + "/LevelSummary_Editor.csv", "editor"));
    // The last argument of 0 gives no last level, so the highest number found, 4, names the
    // summary.
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "", false, 0);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.name, "LevelSummary_4.csv");
    std::vector<std::string> files = Files::ListFiles(folder);
    // The two left are the new summary and the editor's; the old numbered one is gone, and its
    // .meta file with it.
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.starts_with("LevelSummary_"); }), 2);
    EXPECT_TRUE(Files::Exists(folder + "/LevelSummary_4.csv"));
    EXPECT_TRUE(Files::Exists(folder + "/LevelSummary_Editor.csv"));
    EXPECT_FALSE(Files::Exists(folder + "/LevelSummary_3.csv.meta"));
}

TEST_F(LevelSummaryCommandTest, AFolderWithoutLevelsKeepsItsSummary) {
    ASSERT_TRUE(Files::WriteAllText(folder + "/LevelSummary_9.csv", "old"));
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "", false, 0);
    // With no levels the command fails before it writes or deletes anything, so the old summary
    // survives.
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(Files::Exists(folder + "/LevelSummary_0.csv"));
    EXPECT_EQ(Files::ReadAllText(folder + "/LevelSummary_9.csv"), "old");
}

TEST_F(LevelSummaryCommandTest, EditorCopyKeepsTheNumberedSummaries) {
    for (int n = 1; n <= 3; ++n) WriteLevel(n, 1);
    ASSERT_TRUE(Files::WriteAllText(folder + "/LevelSummary_3.csv", "old"));
    // The third argument asks for the editor's copy, which has a fixed name. The old numbered
    // summary has the very number these levels would give, so overwriting or deleting it would
    // show.
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "", true, 0);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.name, "LevelSummary_Editor.csv");
    EXPECT_EQ(report.written, 3);
    EXPECT_EQ(Files::ReadAllText(folder + "/LevelSummary_3.csv"), "old");
}

TEST_F(LevelSummaryCommandTest, ASubFolderIsSummarisedInPlace) {
    WriteLevel(1, 0);  // the main folder's level 1 is normal
    for (int n = 1; n <= 2; ++n) WriteLevel(n, 1, 11, "B");
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "B", false, 0);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.path, folder + "/B/LevelSummary_2.csv");
    // Both levels of B are hard. Had the main folder's normal level 1 been read in place of B's,
    // only one row would be written.
    EXPECT_EQ(report.written, 2);
    // A sub-folder that climbs out with ".." is refused, although the path names no folder that
    // exists here either.
    EXPECT_FALSE(LevelFileSummary::SaveLevelSummary(root, "../B", false, 0).ok);
}

TEST_F(LevelSummaryCommandTest, LevelsAreReadFromTheFolderNotFromTheGamesResources) {
    // The game's reader would look in the resources (or, in the editor, the shipped-data folder): neither
    // holds these levels.
    CSVReader::isLevelEditor = false;
    CSVReader::levelFolder = "NoSuchFolder";
    WriteLevel(1, 3);
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(root, "", false, 0);
    // The field is static and outlives this test, so it is set before the first ASSERT, which
    // could return early and leave later tests with a folder that does not exist.
    CSVReader::levelFolder = "LevelData";
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.written, 1);
}

TEST_F(LevelSummaryCommandTest, CopyToResourcesCreatesTheFolderAndRefusesPathsOutOfIt) {
    WriteLevel(7, 0, 11, "A");
    const std::string project = root + "/project";
    std::string error;
    ASSERT_TRUE(LevelFileResources::CopyToResources(root, project, "LevelData_7.csv", "A", error)) << error;
    EXPECT_TRUE(Files::IsFile(project + "/Resources/LevelData/A/LevelData_7.csv"));
    EXPECT_EQ(Logged("Create Directory : "), 1);
    // The file name and the sub-folder are each checked for "..", so each gets a call in which
    // only that one is bad.
    EXPECT_FALSE(LevelFileResources::CopyToResources(root, project, "../LevelData_7.csv", "A", error));
    EXPECT_FALSE(LevelFileResources::CopyToResources(root, project, "LevelData_7.csv", "..", error));
    ASSERT_TRUE(LevelFileResources::ClearResources(project, error)) << error;
    EXPECT_FALSE(Files::Exists(project + "/Resources/LevelData"));
}

}  // namespace
