// The game program on installs whose level files are damaged or hostile (tests/fixtures/levels): the
// developer start of such a level is refused with the file and what is wrong with it, and the player's save
// comes through untouched: no clear, no reward, no coins written over.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/e2e/GameProgram.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using HostileLevelsTest = EngineTest;

// A player with 500 coins who has cleared nothing yet.
void SaveAPlayer(const std::string& dataFolder) {
    ASSERT_TRUE(engine::Files::CreateDirectories(dataFolder));
    auto store = engine::MakeFilePrefStore(dataFolder + "/prefs.sqlite");
    store->SetInt("COIN", 500);
    store->SetInt("CLEAR_LEVEL", 0);
    store->SetInt("FIRST_START", 0);
}

TEST_F(HostileLevelsTest, AnUnplayableLevelIsRefusedByNameAndTheSaveIsKept) {
    enginetest::TempFolder scratch;
    // A level file far beyond any level's size, made here rather than kept in the tree.
    const std::string huge = scratch / "huge";
    ASSERT_TRUE(engine::Files::CreateDirectories(huge + "/LevelData"));
    ASSERT_TRUE(engine::Files::WriteAllText(huge + "/LevelData/LevelData_1.csv",
                                            "LEVEL,CELL\n1," + std::string(5 << 20, 'O') + "\n"));
    const struct {
        const char* name;
        std::string resources;
        const char* reason;
    } cases[] = {
        {"empty board", PLIMBERRY_FIXTURES_DIR "/levels/empty-board", "LevelData_1.csv: CELL holds no bubble"},
        {"short CELL", PLIMBERRY_FIXTURES_DIR "/levels/short-cell", "LevelData_1.csv: CELL holds 703 codes, not the 704"},
        {"unclosed quote", PLIMBERRY_FIXTURES_DIR "/levels/unclosed-quote", "LevelData_1.csv line 2: a quoted field never closes"},
        {"missing file", PLIMBERRY_FIXTURES_DIR "/levels/missing-level", "LevelData_1.csv: no such file"},
        {"too many shots", PLIMBERRY_FIXTURES_DIR "/levels/too-many-shots", "BUBBLE_COUNT 1073741824 is outside 0 to 999"},
        {"too large", huge, "LevelData_1.csv: holds 5242894 bytes, more than the 4194304 a text asset may"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder data;
        ASSERT_NO_FATAL_FAILURE(SaveAPlayer(data.path()));
        const e2e::Outcome outcome =
            e2e::RunGame({"--headless", "--clock", "2024-05-10 12:00", "--level", "1", "--frames", "240", "--resources", c.resources, "--data-dir", data.path()});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
        EXPECT_NE(outcome.errors.find("Level 1 cannot be played : " + engine::Files::JoinPath(c.resources, "LevelData/")),
                  std::string::npos)
            << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.reason), std::string::npos) << outcome.errors;
        EXPECT_EQ(outcome.errors.find("GAME CLEAR"), std::string::npos) << outcome.errors;

        auto store = engine::MakeFilePrefStore(data / "prefs.sqlite");
        EXPECT_EQ(store->GetInt("COIN", -1), 500);
        EXPECT_EQ(store->GetInt("CLEAR_LEVEL", -1), 0);
        EXPECT_FALSE(store->HasKey("CLEAR_STAR_COUNT_1"));
    }
}

}  // namespace
