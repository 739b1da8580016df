// PlayerPrefs reaches the store of the running engine, so a test (or a second run in one process) never
// sees another one's values.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PlayerPrefs;
using engine::PrefStore;

using PlayerPrefsTest = EngineTest;

// The first write through PlayerPrefs gives an engine that has none its store. The null check has
// to come before SetInt, because after that call the service exists and the test would prove
// nothing.
TEST_F(PlayerPrefsTest, AnEngineWithoutAStoreGetsAMemoryStore) {
    ASSERT_EQ(engine().GetService<PrefStore>(), nullptr);
    PlayerPrefs::SetInt("Coin", 5);
    ASSERT_NE(engine().GetService<PrefStore>(), nullptr);
    // Comparing addresses shows that PlayerPrefs works on the registered service itself and not on
    // a second store beside it.
    EXPECT_EQ(&PlayerPrefs::Store(), engine().GetService<PrefStore>());
    EXPECT_EQ(engine().GetService<PrefStore>()->GetInt("Coin", 0), 5);
}

TEST_F(PlayerPrefsTest, EveryCallGoesToTheEnginesStore) {
    enginetest::TempFolder folder;
    // The file store has to be set before the first PlayerPrefs call, or a memory store would
    // answer and nothing would reach prefs.db.
    engine().SetService<PrefStore>(engine::MakeFilePrefStore(folder / "prefs.db"));
    PlayerPrefs::SetInt("Level", 12);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("Collection_Jigsaw", "1,2");
    PlayerPrefs::SetInt("Dropped", 1);
    PlayerPrefs::DeleteKey("Dropped");
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Collection_Jigsaw"), "1,2");
    EXPECT_FALSE(PlayerPrefs::HasKey("Dropped"));
    EXPECT_EQ(PlayerPrefs::GetInt("Missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Missing", "empty"), "empty");

    ShutDownEngine();  // the engine frees its store: every value is already on disk
    // A fresh store on the same path can know the values only from the file, so these reads prove
    // persistence and that the deletion was persisted too.
    auto reopened = engine::MakeFilePrefStore(folder / "prefs.db");
    EXPECT_EQ(reopened->GetInt("Level", 0), 12);
    EXPECT_EQ(reopened->GetString("Collection_Jigsaw", ""), "1,2");
    EXPECT_FALSE(reopened->HasKey("Dropped"));
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesTheEnginesStore) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetString("B", "2");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, AnotherEngineHasItsOwnStore) {
    PlayerPrefs::SetInt("Coin", 5);
    {
        // While this second engine lives it is the running one, so Coin is missing here and the 9
        // lands in its store. Leaving the block destroys it, and PlayerPrefs finds the first
        // engine's 5 again.
        engine::Engine other;
        EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
        PlayerPrefs::SetInt("Coin", 9);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
}

}  // namespace
