// The save as the real program meets it: a second start on the same data folder, a kill, another program
// holding the save, a data folder the player cannot write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefStoreWriteLock.h"
#include "tests/e2e/GameProgram.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Files;
using e2e::GameProcess;
using e2e::RunGame;

// Owner of the folder and the save when the test runs as root. Root passes over permission bits,
// so a folder made read-only would not stop its writes.
constexpr int kNobody = 65534;
constexpr const char* kFrames = "300";

// A player who has cleared five levels and holds 777 coins.
void ReturningPlayer(const std::string& save) {
    // The store is local to this function, so the test's own hold on the save ends before a game
    // is started on it.
    auto store = engine::MakeFilePrefStore(save);
    store->SetInt("FIRST_START", 0);
    store->SetInt("CLEAR_LEVEL", 5);
    store->SetInt("COIN", 777);
}

// Reports which of the listed keys exist, not their values. A key that is not in the list goes
// uncompared, so a newly stored one has to be added here to be covered.
std::set<std::string> StoredKeys(const std::string& save) {
    std::set<std::string> keys;
    auto store = engine::MakeFilePrefStore(save);
    for (const char* key : {"FIRST_START", "CLEAR_LEVEL", "COIN", "PLAY_COUNT", "SESSION_TIME", "AB_TEST_GROUP",
                            "FIRST_INSTALL_DATE", "IS_SET_LANGUAGE", "language", "SPECIAL_BUBBLE_ITEMCOUNT_0"})
        if (store->HasKey(key)) keys.insert(key);
    return keys;
}

TEST(DataFolderTest, ASecondStartOnTheSameFolderSaysSoAndAKilledGameNeverBlocksTheNext) {
    enginetest::TempFolder folder;
    // The frame count is far more than the test needs: this game has to be still running when the
    // second one starts, and it ends by being killed.
    GameProcess first = GameProcess::Start({"--headless", "--frames", "1000000", "--data-dir", folder.path()});
    // The first run writes its process number into the lock file once it holds the folder.
    const std::string lockFile = folder / "plimberry.lock";
    const std::string firstPid = std::to_string(first.pid);
    // Polls for at most 600 × 50 ms = 30 seconds. A missing file reads as empty text, where find
    // gives npos rather than 0, so the wait goes on until the text begins with the process number.
    for (int i = 0; i < 600 && Files::ReadAllText(lockFile).value_or("").find(firstPid) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The loop accepts a mere prefix and also ends on timeout, so the whole text is compared here:
    // for process 4321 it must be "4321" and a newline.
    ASSERT_EQ(Files::ReadAllText(lockFile).value_or(""), firstPid + "\n");

    const auto second = RunGame({"--headless", "--frames", "5", "--data-dir", folder.path()});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.errors.find("already running on the data folder " + folder.path()), std::string::npos) << second.errors;
    EXPECT_NE(second.errors.find("process " + firstPid), std::string::npos) << second.errors;

    // A killed process gets no chance to tidy up after itself, so the third start shows that
    // whatever it left in the folder does not count as a running game.
    first.Kill();
    EXPECT_EQ(first.Finish().exitCode, -1);
    const auto third = RunGame({"--headless", "--frames", "5", "--data-dir", folder.path()});
    EXPECT_EQ(third.exitCode, 0) << third.errors;
}

TEST(DataFolderTest, ASaveHeldByAnotherProgramLosesNothing) {
    // The same save played twice: once free, once held by another program until the game has met the lock.
    enginetest::TempFolder free, held;
    ReturningPlayer(free / "prefs.sqlite");
    ReturningPlayer(held / "prefs.sqlite");
    // This run is the yardstick: the keys it leaves are the ones the held run must leave too,
    // which is why both get the same frame count.
    const auto freeRun = RunGame({"--headless", "--frames", kFrames, "--data-dir", free.path()});
    ASSERT_EQ(freeRun.exitCode, 0) << freeRun.errors;

    // Taken before the game starts, so that the game cannot write to the save ahead of the lock.
    auto lock = engine::PrefStoreWriteLock::Take(held / "prefs.sqlite");
    ASSERT_NE(lock, nullptr);
    GameProcess game = GameProcess::Start({"--headless", "--frames", kFrames, "--data-dir", held.path()});
    // The lock is released only after the game has reported it. Released earlier, it might never
    // have been met, and the test would pass without trying anything.
    EXPECT_TRUE(game.WaitFor("is held by another program"));
    lock.reset();
    const auto heldRun = game.Finish();
    EXPECT_EQ(heldRun.exitCode, 0) << heldRun.errors;
    EXPECT_EQ(heldRun.errors.find("could not be saved"), std::string::npos) << heldRun.errors;

    // Comparing the sets catches a key lost to the lock as well as one that only the held run
    // stored.
    EXPECT_EQ(StoredKeys(held / "prefs.sqlite"), StoredKeys(free / "prefs.sqlite"));
    auto store = engine::MakeFilePrefStore(held / "prefs.sqlite");
    // The fallback of 0 differs from both stored values, so a vanished key fails here instead of
    // passing as its default.
    EXPECT_EQ(store->GetInt("CLEAR_LEVEL", 0), 5);
    EXPECT_EQ(store->GetInt("COIN", 0), 777);
}

TEST(DataFolderTest, AReadOnlyDataFolderPlaysOnWithoutTouchingTheSave) {
    enginetest::TempFolder folder;
    const std::string save = folder / "prefs.sqlite";
    ReturningPlayer(save);
    const bool root = ::geteuid() == 0;
    if (root) {
        // With the same owner as the user number passed to RunGame below, it is the folder's mode
        // that refuses the writes, not a foreign owner.
        ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(save.c_str(), kNobody, kNobody), 0);
    }
    const auto before = Files::ReadAllBytes(save);
    // Without write permission on the folder no file can be created, renamed or removed in it. The
    // save's own mode is left as it was.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);

    const auto run = RunGame({"--headless", "--frames", kFrames, "--data-dir", folder.path()}, root ? kNobody : -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("cannot be written"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("writes of this run could not be saved"), std::string::npos) << run.errors;
    // Write permission comes back once the game has ended, since a plain user could not otherwise
    // remove the folder's contents.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    EXPECT_EQ(Files::ReadAllBytes(save), before);
    // The save must be the only file: no log, lock file or other leftover may appear beside it.
    EXPECT_EQ(Files::ListFiles(folder.path()), std::vector<std::string>{"prefs.sqlite"});
}

}  // namespace
