// Another program holding the save (a backup tool, a database browser with an open edit): the game never
// waits for it, reads what it wrote, and every write it made lands once the file is free, in order.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefStoreWriteLock.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::PrefStore;
using engine::PrefStoreState;
using engine::PrefStoreWriteLock;
using engine::PrefWrite;

// What a store holds, as text, for the keys a case uses ("" for a missing key).
using Seen = std::map<std::string, std::string>;

// Renders each key in a form that keeps the types apart: the integer 550 becomes 550, the text
// "550" becomes '550' in quotes, and a missing key becomes "". INT32_MIN is the sign that GetInt
// found no number, so a key holding exactly that integer would be taken for text; no case here
// uses it.
Seen Read(const PrefStore& store, const std::vector<std::string>& keys) {
    Seen seen;
    for (const std::string& key : keys) {
        if (!store.HasKey(key)) seen[key] = "";
        else if (int i = store.GetInt(key, INT32_MIN); i != INT32_MIN) seen[key] = std::to_string(i);
        else seen[key] = "'" + store.GetString(key, "") + "'";
    }
    return seen;
}

// The tests open further stores on the same path without a callback to see what is on disk; only
// stores made by Open report into commits. That callback holds this fixture's pointer, so such a
// store must not outlive the fixture.
class BusyStoreTest : public EngineTest {
protected:
    enginetest::TempFolder folder;
    std::string path = folder / "prefs.sqlite";
    std::vector<std::vector<PrefWrite>> commits;  // what the store reported on disk, commit by commit

    std::unique_ptr<PrefStore> Open() {
        return engine::MakeFilePrefStore(path, [this](const std::vector<PrefWrite>& c) { commits.push_back(c); });
    }
    // The lock lasts as long as the returned pointer, so the block a test puts it in decides how
    // long the file is held. A failed Take is recorded with its reason, yet the test carries on
    // with a null lock, since a gtest ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<PrefStoreWriteLock> Hold() {
        std::string reason;
        auto lock = PrefStoreWriteLock::Take(path, &reason);
        EXPECT_NE(lock, nullptr) << reason;
        return lock;
    }
};

TEST_F(BusyStoreTest, WritesMadeWhileTheFileIsHeldAreReadAtOnceAndLandWhenItIsFree) {
    // An empty before means there is nothing to prepare; whileHeld is called without a check, so
    // each case must set it. The keys of expected are also the only ones compared, which is why a
    // deleted key is listed with "".
    const struct {
        const char* name;
        std::function<void(PrefStore&)> before, whileHeld;
        Seen expected;
    } cases[] = {
        {"new values", {}, [](PrefStore& s) { s.SetInt("COIN", 550); s.SetString("Collection_Bookmark", "3,15"); },
         {{"COIN", "550"}, {"Collection_Bookmark", "'3,15'"}}},
        {"the newest value of a key wins", [](PrefStore& s) { s.SetInt("COIN", 500); },
         [](PrefStore& s) { s.SetInt("COIN", 510); s.SetInt("CLEAR_LEVEL", 7); s.SetInt("COIN", 560); },
         {{"COIN", "560"}, {"CLEAR_LEVEL", "7"}}},
        {"a deletion", [](PrefStore& s) { s.SetInt("Usedinfo_Level_5", 1); s.SetInt("COIN", 500); },
         [](PrefStore& s) { s.DeleteKey("Usedinfo_Level_5"); },
         {{"Usedinfo_Level_5", ""}, {"COIN", "500"}}},
        {"a value set again after its deletion", [](PrefStore& s) { s.SetInt("ITEM_0", 2); },
         [](PrefStore& s) { s.DeleteKey("ITEM_0"); s.SetInt("ITEM_0", 4); }, {{"ITEM_0", "4"}}},
        {"every key deleted, then one written", [](PrefStore& s) { s.SetInt("COIN", 500); s.SetInt("ITEM_1", 3); },
         [](PrefStore& s) { s.DeleteAll(); s.SetInt("FIRST_START", 0); },
         {{"COIN", ""}, {"ITEM_1", ""}, {"FIRST_START", "0"}}},
        {"a key that changes type", [](PrefStore& s) { s.SetInt("LANGUAGE", 1); },
         [](PrefStore& s) { s.SetString("LANGUAGE", "ko"); }, {{"LANGUAGE", "'ko'"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the store, so the store closes before its folder is removed. A fresh
        // file and a cleared log keep the cases from adding to each other's counts.
        enginetest::TempFolder caseFolder;
        path = caseFolder / "prefs.sqlite";
        Log::ClearEntries();
        std::vector<std::string> keys;
        for (const auto& [key, value] : c.expected) keys.push_back(key);

        auto store = Open();
        if (c.before) c.before(*store);
        // A second store reads the file itself. In the deletion case this snapshot holds 1 and
        // 500, and it must still hold both after the key is deleted under the lock.
        const Seen before = Read(*engine::MakeFilePrefStore(path), keys);
        {
            auto lock = Hold();
            c.whileHeld(*store);
            EXPECT_EQ(store->State(), PrefStoreState::Retrying);
            EXPECT_EQ(Read(*store, keys), c.expected) << "the game reads what it wrote";
            // A retry while the file is still held must change nothing: the writes stay queued and
            // the state stays Retrying.
            store->RetryPending();
            EXPECT_EQ(store->State(), PrefStoreState::Retrying);
            EXPECT_EQ(Read(*engine::MakeFilePrefStore(path), keys), before) << "nothing landed while it was held";
        }
        // The lock ended with the block above, so this retry can commit what was queued.
        store->RetryPending();
        EXPECT_EQ(store->State(), PrefStoreState::Saving);
        EXPECT_EQ(Read(*engine::MakeFilePrefStore(path), keys), c.expected);
        // The second case makes three writes and a failed retry under the lock, and still gets a
        // single warning.
        EXPECT_EQ(Log::Count(LogLevel::Warning, "held by another program"), 1) << "said once, not at every write";
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

TEST_F(BusyStoreTest, AWriteNeverLandsAheadOfAnOlderOneThatWaits) {
    auto store = Open();
    {
        auto lock = Hold();
        store->SetInt("COIN", 560);
        store->SetInt("CLEAR_LEVEL", 7);
    }
    // Leaves only the commits that follow, so the size check below counts what the next write
    // causes.
    commits.clear();
    store->SetInt("TOTAL_STAR", 20);  // the file is free again: this write takes the waiting ones with it
    // One commit with three entries, oldest first: the waiting writes and the new one land
    // together, so the file never holds TOTAL_STAR without the two made before it.
    ASSERT_EQ(commits.size(), 1u);
    ASSERT_EQ(commits[0].size(), 3u);
    EXPECT_EQ(commits[0][0].key, "COIN");
    EXPECT_EQ(commits[0][1].key, "CLEAR_LEVEL");
    EXPECT_EQ(commits[0][2].key, "TOTAL_STAR");
    EXPECT_EQ(store->State(), PrefStoreState::Saving);
}

TEST_F(BusyStoreTest, TheEngineRetriesWithoutAnotherWrite) {
    engine::UsePrefStore(engine(), Open());
    {
        auto lock = Hold();
        engine::PlayerPrefs::SetInt("COIN", 560);
        // A second of frames passes under the lock, so the engine's own retries come up and fail
        // before the file is freed.
        Step(FramesFor(1));
    }
    // The default 0 comes back, which shows the write has not reached the file yet.
    EXPECT_EQ(engine::MakeFilePrefStore(path)->GetInt("COIN", 0), 0);
    Step(FramesFor(0.5) + 1);  // the next retry comes within half a second
    EXPECT_EQ(engine::MakeFilePrefStore(path)->GetInt("COIN", 0), 560);
    EXPECT_EQ(engine::PlayerPrefs::Store().State(), PrefStoreState::Saving);
}

TEST_F(BusyStoreTest, ClosingTheGameWaitsBrieflyForTheFileAndNamesWhatItCouldNotSave) {
    {
        // The other program lets go soon after the game closes: the last try gets the write in.
        auto store = Open();
        auto lock = Hold();
        store->SetInt("COIN", 560);
        // The lock is let go from another thread because store.reset() below blocks this one while
        // it waits for the file. The main thread leaves lock alone until the join, so the two
        // never touch it at once.
        std::thread release([&lock] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            lock.reset();
        });
        // Closing has to keep trying for longer than the 200 ms the lock is held; if it gave up
        // sooner, 560 would be missing from the file below.
        store.reset();
        release.join();
        EXPECT_EQ(engine::MakeFilePrefStore(path)->GetInt("COIN", 0), 560);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
    {
        // It never lets go: the log names what this run could not save.
        auto store = Open();
        auto lock = Hold();
        store->SetInt("COIN", 600);
        store->SetInt("CLEAR_LEVEL", 9);
        // The lock is still held by this thread, so the wait has to end by itself and leave both
        // writes unsaved.
        store.reset();
        EXPECT_EQ(Log::Count(LogLevel::Error, "2 writes of this run could not be saved"), 1);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "\"COIN\", \"CLEAR_LEVEL\""));
    }
    // 560 is from the first block; 600 was lost with the held file, and the older value is left
    // intact.
    EXPECT_EQ(engine::MakeFilePrefStore(path)->GetInt("COIN", 0), 560);
}

}  // namespace
