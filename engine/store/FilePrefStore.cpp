// Opening the player's preference file. A file that cannot be read as a store must not cost the player
// the whole game: it is kept aside (so it can still be looked at or recovered by hand) and the game starts
// with an empty store.
#include <time.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePrefStore.h"

namespace engine {
namespace {

std::string LocalTimestamp() {
    time_t now = ::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Renames the file to path + ".damaged-<time>"; gives the new name, "" on failure. Its write-ahead log goes
// with it: left behind, it would be replayed into the fresh store. The shared-memory index is only a cache
// of that log and is dropped.
std::string MoveAside(const std::string& path) {
    std::string base = path + ".damaged-" + LocalTimestamp();
    std::string aside = base;
    for (int n = 2; Files::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
    std::string log = path + "-wal";
    if (Files::Size(log).value_or(0) > 0) std::rename(log.c_str(), (aside + "-wal").c_str());
    Files::Delete(log);
    Files::Delete(path + "-shm");
    return aside;
}

// No file this run can use: the game goes on in memory. `valuesRead` true: there was nothing to read (no
// file yet), so the file may still be made and written once the folder allows it; false: a file is there
// that could not be read, and this run never writes it.
std::unique_ptr<PrefStore> KeepInMemory(const std::string& path, const std::string& reason, bool valuesRead,
                                        PrefCommitListener onCommit) {
    Log::Error("Preference store \"" + path + "\" cannot be used (" + reason +
               "); preferences are kept in memory for this run only");
    return SqlitePrefStore::Unwritable(path, reason, {}, valuesRead, std::move(onCommit));
}

}  // namespace

std::unique_ptr<PrefStore> MakeFilePrefStore(const std::string& path, PrefCommitListener onCommit) {
    std::string folder = Files::ParentPath(path);
    if (!folder.empty() && !Files::CreateDirectories(folder))
        return KeepInMemory(path, "cannot create its folder", true, std::move(onCommit));
    if (Files::Exists(path) && !Files::IsFile(path))
        return KeepInMemory(path, "something else is at its path", false, std::move(onCommit));

    StoreOpenResult opened = SqlitePrefStore::Open(path, onCommit);
    if (opened.error == StoreOpenError::Damaged) {
        std::string aside = MoveAside(path);
        if (aside.empty())
            return KeepInMemory(path, opened.reason + "; it could not be moved aside", false, std::move(onCommit));
        Log::Error("Preference store \"" + path + "\" is not readable (" + opened.reason + "); kept it as \"" +
                   aside + "\" and started with an empty store");
        opened = SqlitePrefStore::Open(path, onCommit);
    }
    if (opened.error == StoreOpenError::None) return std::move(opened.store);
    if (!Files::Exists(path)) return KeepInMemory(path, opened.reason, true, std::move(onCommit));

    // The file is there but cannot be written (a read-only folder or file, another program's lock): the
    // player's progress is read all the same, so that a returning player is not taken for a new one.
    PrefMap values;
    std::string unread;
    if (SqlitePrefStore::ReadCopy(path, values, unread) != StoreOpenError::None)
        return KeepInMemory(path, opened.reason + "; " + unread, false, std::move(onCommit));
    Log::Error("Preference store \"" + path + "\" cannot be written (" + opened.reason +
               "); its values are read, and what changes in this run is kept in memory only");
    return SqlitePrefStore::Unwritable(path, opened.reason, std::move(values), true, std::move(onCommit));
}

}  // namespace engine
