// The file store across runs of the game: values survive a restart, and a file that cannot be read costs
// the player an empty store, never a crash, with the damaged file kept aside.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/store/StoreWriterChild.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Files;
using engine::Log;
using engine::LogLevel;

// The names of the files in the folder that the store kept aside ("prefs.db.damaged-...").
std::vector<std::string> DamagedFiles(const enginetest::TempFolder& folder) {
    std::vector<std::string> found;
    for (const std::string& name : Files::ListFiles(folder.path())) {
        if (name.rfind("prefs.db.damaged-", 0) == 0) found.push_back(name);
    }
    return found;
}

class FilePrefStoreTest : public EngineTest {
protected:
    enginetest::TempFolder folder;
    std::string path = folder / "prefs.db";
};

TEST_F(FilePrefStoreTest, ReopeningKeepsEveryValueAndDeletion) {
    {
        auto store = engine::MakeFilePrefStore(path);
        store->SetInt("Coin", 1200);
        store->SetFloat("Volume", 0.35f);
        store->SetString("Collection_Bookmark", "3,15,7");
        store->SetInt("Dropped", 1);
        store->DeleteKey("Dropped");
    }
    auto store = engine::MakeFilePrefStore(path);
    EXPECT_EQ(store->GetInt("Coin", 0), 1200);
    EXPECT_EQ(store->GetFloat("Volume", 0), 0.35f);
    EXPECT_EQ(store->GetString("Collection_Bookmark", "empty"), "3,15,7");
    EXPECT_FALSE(store->HasKey("Dropped"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(FilePrefStoreTest, AValueStoredAlreadyIsNotWrittenAgain) {
    auto store = engine::MakeFilePrefStore(path);
    const auto logSize = [&] { return Files::Size(path + "-wal").value_or(0); };
    store->SetInt("Coin", 3);
    store->SetFloat("Volume", 0.35f);
    store->SetString("Language", "ko");
    const uint64_t written = logSize();
    ASSERT_GT(written, 0u);
    store->SetInt("Coin", 3);
    store->SetFloat("Volume", 0.35f);
    store->SetString("Language", "ko");
    EXPECT_EQ(logSize(), written);
    // The same digits of another kind are a change.
    store->SetString("Coin", "3");
    EXPECT_GT(logSize(), written);
    EXPECT_EQ(store->GetString("Coin", ""), "3");
    EXPECT_EQ(store->GetInt("Coin", -1), -1);
}

TEST_F(FilePrefStoreTest, DeleteAllIsKeptAcrossAReopen) {
    engine::MakeFilePrefStore(path)->SetInt("Coin", 5);
    engine::MakeFilePrefStore(path)->DeleteAll();
    EXPECT_FALSE(engine::MakeFilePrefStore(path)->HasKey("Coin"));
}

TEST_F(FilePrefStoreTest, MakesTheMissingFolders) {
    std::string nested = folder / "save/slot/prefs.db";
    engine::MakeFilePrefStore(nested)->SetInt("Level", 12);
    EXPECT_TRUE(Files::IsFile(nested));
    EXPECT_EQ(engine::MakeFilePrefStore(nested)->GetInt("Level", 0), 12);
}

// Files at the store's path that are not a readable store.
std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
    return bytes;
}

std::vector<uint8_t> TornStore(const std::string& path) {
    {
        auto store = engine::MakeFilePrefStore(path);
        for (int n = 0; n < 300; ++n) store->SetString("Usedinfo_Level_" + std::to_string(n), std::string(200, 'a'));
    }
    std::vector<uint8_t> bytes = *Files::ReadAllBytes(path);
    std::vector<uint8_t> garbage = RandomBytes(4096, 7);
    std::copy(garbage.begin(), garbage.end(), bytes.begin() + 4096);  // the table's root page
    return bytes;
}

TEST_F(FilePrefStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const struct {
        const char* name;
        std::vector<uint8_t> (*make)(const std::string& path);
    } cases[] = {
        {"random bytes", [](const std::string&) { return RandomBytes(5000, 1); }},
        {"a few bytes", [](const std::string&) { return RandomBytes(7, 2); }},
        {"a text file", [](const std::string&) {
             std::string text = "Coin=1200\nLevel=12\n";
             return std::vector<uint8_t>(text.begin(), text.end());
         }},
        {"a store with a torn page", TornStore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder caseFolder;
        std::string file = caseFolder / "prefs.db";
        std::vector<uint8_t> bytes = c.make(file);
        ASSERT_TRUE(Files::WriteAllBytes(file, bytes));
        Log::ClearEntries();

        {
            auto store = engine::MakeFilePrefStore(file);
            EXPECT_FALSE(store->HasKey("Usedinfo_Level_0"));
            store->SetInt("Coin", 10);
        }
        EXPECT_EQ(Log::Count(LogLevel::Error, "not readable"), 1);

        std::vector<std::string> aside = DamagedFiles(caseFolder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Files::ReadAllBytes(caseFolder / aside[0]), bytes);

        // The new store is a sound file of its own: it keeps what was written after the damage.
        Log::ClearEntries();
        EXPECT_EQ(engine::MakeFilePrefStore(file)->GetInt("Coin", 0), 10);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

TEST_F(FilePrefStoreTest, TheWriteAheadLogOfADamagedFileGoesWithIt) {
    // A store with a history in its main file, then a game that crashed with its last writes still in the
    // write-ahead log; then the main file is damaged. Left behind, that log would be replayed into the
    // fresh store.
    {
        auto store = engine::MakeFilePrefStore(path);
        for (int n = 0; n < 300; ++n) store->SetString("Usedinfo_Level_" + std::to_string(n), std::string(200, 'a'));
    }
    auto writer = enginetest::StoreWriterChild::Start(path, 0, 20);
    std::vector<int32_t> acks;
    writer.Finish(acks, false);
    ASSERT_EQ(acks.size(), 40u);
    ASSERT_TRUE(Files::IsFile(path + "-wal"));
    std::vector<uint8_t> garbage = RandomBytes(Files::ReadAllBytes(path)->size(), 3);
    ASSERT_TRUE(Files::WriteAllBytes(path, garbage));
    std::vector<uint8_t> log = *Files::ReadAllBytes(path + "-wal");

    {
        auto store = engine::MakeFilePrefStore(path);
        EXPECT_FALSE(store->HasKey("Last"));
        store->SetInt("Coin", 3);
    }
    EXPECT_EQ(Log::Count(LogLevel::Error, "not readable"), 1);
    std::vector<std::string> aside = DamagedFiles(folder);  // sorted: the file first, then its companions
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(Files::ReadAllBytes(folder / aside[0]), garbage);
    EXPECT_EQ(Files::ReadAllBytes(folder / (aside[0] + "-wal")), log);
    Log::ClearEntries();
    auto store = engine::MakeFilePrefStore(path);
    EXPECT_EQ(store->GetInt("Coin", 0), 3);
    EXPECT_FALSE(store->HasKey("Last"));
    EXPECT_FALSE(store->HasKey("Usedinfo_Level_0"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(FilePrefStoreTest, APathThatCannotHoldAStoreFallsBackToMemory) {
    ASSERT_TRUE(Files::CreateDirectories(path));  // a folder where the file should be
    auto store = engine::MakeFilePrefStore(path);
    store->SetInt("Coin", 7);
    EXPECT_EQ(store->GetInt("Coin", 0), 7);
    EXPECT_EQ(Log::Count(LogLevel::Error, "kept in memory"), 1);
    EXPECT_TRUE(Files::IsDirectory(path));
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

}  // namespace
