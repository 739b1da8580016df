// A save the game may read but not write (a read-only data folder, a read-only file): a returning player
// keeps the progress the file holds, the run goes on in memory, the store says that it is not saving, and
// the file is left exactly as it was. (A read-only folder that still holds the write-ahead log and its
// index of a killed run, all writable, is no such case: SQLite writes through those files, and the store
// saves.)
//
// Read-only means nothing to root, so each case opens the store in a child process that runs as the
// unprivileged user "nobody" when the tests run as root (as CI does); the files belong to that user, as a
// player's own save does.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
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
using engine::PrefStore;
using engine::PrefStoreState;

constexpr uid_t kNobody = 65534;

// Runs `check` in a child process as the player (nobody, when the tests run as root); gives what the check
// found wrong, empty when nothing.
std::string AsPlayer(const std::function<std::string()>& check) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        std::string found;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) found = "cannot become nobody";
        else found = check();
        if (::write(fds[1], found.data(), found.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string found;
    char buffer[512];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) found.append(buffer, static_cast<size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) found += " (the child ended with status " + std::to_string(status) + ")";
    return found;
}

// The files of the folder, by name, with their bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> Contents(const std::string& folder) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> contents;
    for (const std::string& name : Files::ListFiles(folder))
        contents.emplace_back(name, Files::ReadAllBytes(Files::JoinPath(folder, name)).value_or(std::vector<uint8_t>{}));
    return contents;
}

void GiveToPlayer(const std::string& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0) << path;
    }
}

using ReadOnlyStoreTest = EngineTest;

TEST_F(ReadOnlyStoreTest, AReturningPlayerKeepsWhatTheFileHoldsAndTheFileIsLeftAlone) {
    // A save of a player who has cleared 12 levels, closed normally, or killed with its last writes still in
    // the write-ahead log.
    const auto closedSave = [](const std::string& path) {
        auto store = engine::MakeFilePrefStore(path);
        store->SetInt("CLEAR_LEVEL", 12);
        store->SetInt("COIN", 1450);
        store->SetString("Collection_Bookmark", "3,15,7");
    };
    const auto killedSave = [&closedSave](const std::string& path) {
        closedSave(path);
        auto writer = enginetest::StoreWriterChild::Start(path, 0, 5);  // writes Burst_0..4 and "Last", never closes
        std::vector<int32_t> acks;
        writer.Finish(acks, false);
    };
    const struct {
        const char* name;
        std::function<void(const std::string&)> save;
        mode_t folderMode, fileMode;
        bool fromLog;  // the values of the write-ahead log are read too
    } cases[] = {
        {"a read-only data folder", closedSave, 0555, 0644, false},
        {"a read-only save file", closedSave, 0755, 0444, false},
        {"a read-only folder and a read-only save after a killed run", killedSave, 0555, 0444, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder folder;
        const std::string path = folder / "prefs.sqlite";
        c.save(path);
        for (const std::string& name : Files::ListFiles(folder.path())) {
            GiveToPlayer(folder / name);
            ASSERT_EQ(::chmod((folder / name).c_str(), c.fileMode), 0);
        }
        GiveToPlayer(folder.path());
        const auto before = Contents(folder.path());
        ASSERT_EQ(::chmod(folder.path().c_str(), c.folderMode), 0);

        const std::string found = AsPlayer([&] {
            Log::ClearEntries();
            std::string wrong;
            {
                auto store = engine::MakeFilePrefStore(path);
                if (store->GetInt("CLEAR_LEVEL", 0) != 12 || store->GetInt("COIN", 0) != 1450 ||
                    store->GetString("Collection_Bookmark", "") != "3,15,7")
                    wrong += "the player's progress was not read; ";
                if (c.fromLog && store->GetString("Last", "") != "4") wrong += "the write-ahead log was not read; ";
                if (store->State() != PrefStoreState::NotSaving) wrong += "the store does not say it is not saving; ";
                store->SetInt("COIN", 1500);
                if (store->GetInt("COIN", 0) != 1500) wrong += "a write of this run does not read back; ";
                store->RetryPending();
            }
            if (Log::Count(LogLevel::Error, "cannot be written") != 1) wrong += "the log does not say it cannot be written; ";
            if (Log::Count(LogLevel::Error, "1 writes of this run could not be saved") != 1)
                wrong += "the close does not name the unsaved write; ";
            return wrong;
        });
        EXPECT_EQ(found, "");
        ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
        EXPECT_EQ(Contents(folder.path()), before) << "the save was changed";
    }
}

TEST_F(ReadOnlyStoreTest, ANewPlayerInAReadOnlyFolderPlaysInMemory) {
    enginetest::TempFolder folder;
    GiveToPlayer(folder.path());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const std::string found = AsPlayer([&] {
        Log::ClearEntries();
        auto store = engine::MakeFilePrefStore(folder / "prefs.sqlite");
        store->SetInt("FIRST_START", 0);
        std::string wrong;
        if (store->GetInt("FIRST_START", 1) != 0) wrong += "a write does not read back; ";
        if (store->State() != PrefStoreState::NotSaving) wrong += "the store does not say it is not saving; ";
        if (Log::Count(LogLevel::Error, "kept in memory") != 1) wrong += "the log does not say so; ";
        return wrong;
    });
    EXPECT_EQ(found, "");
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    EXPECT_TRUE(Files::ListFiles(folder.path()).empty());
}

TEST_F(ReadOnlyStoreTest, ASaveThatCannotBeReadIsNeverOverwrittenWithANewPlayersValues) {
    enginetest::TempFolder folder;
    const std::string path = folder / "prefs.sqlite";
    engine::MakeFilePrefStore(path)->SetInt("CLEAR_LEVEL", 12);
    GiveToPlayer(path);
    GiveToPlayer(folder.path());
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);  // not even readable
    const auto before = Contents(folder.path());
    const std::string found = AsPlayer([&] {
        std::string wrong;
        {
            auto store = engine::MakeFilePrefStore(path);
            if (store->State() != PrefStoreState::NotSaving) wrong += "the store does not say it is not saving; ";
            store->SetInt("CLEAR_LEVEL", 0);
            store->SetInt("FIRST_START", 1);
            store->RetryPending();
        }
        return wrong;
    });
    EXPECT_EQ(found, "");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(Contents(folder.path()), before);
    EXPECT_EQ(engine::MakeFilePrefStore(path)->GetInt("CLEAR_LEVEL", 0), 12);
}

}  // namespace
