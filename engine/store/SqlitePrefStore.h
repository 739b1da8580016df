#pragma once
// The preference store on an SQLite file: one table (key, kind, value), WAL journal, synchronous=FULL.
// Every write is committed and on disk before it returns, so a killed game or a power cut keeps every
// value the game was told was written.
//
// The whole table is read at open and kept in memory: reads never touch the file, so a read never waits
// on another program and never comes back empty because of one. A write that the file cannot take at once
// (another program holds its write lock, the disk is full, the file turned read-only) does not wait: it
// is kept, in order and with the newest value of a key winning, reads see it, and the waiting writes are
// tried again as one transaction with the next write and at each RetryPending, so no write lands ahead of
// an older one. When the store closes, the writes still waiting get a last try of bounded length; what
// still fails is logged by key.
#include <memory>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefMap.h"
#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

enum class StoreOpenError {
    None,
    Damaged,      // the file is there but is not a readable store: garbage, another format, corrupt pages
    Unavailable,  // the file cannot be used at all: no permission, a folder in the way, locked, disk error
};

class SqlitePrefStore;

struct StoreOpenResult {
    std::unique_ptr<SqlitePrefStore> store;
    StoreOpenError error = StoreOpenError::None;
    std::string reason;
};

class SqlitePrefStore final : public PrefStore {
public:
    // How long the last try at close, and the open at start-up, wait for another program's lock.
    static constexpr int kLastTryMs = 2000;

    // Opens (or creates) the store at `path` for reading and writing; the folder must exist.
    static StoreOpenResult Open(const std::string& path, PrefCommitListener onCommit = {});
    // A store whose file cannot be written (`reason` says why): `values` are what could be read of it.
    // With `valuesRead` false nothing could be read, and the file is never written in this run. Writes
    // wait in memory; the file is opened again at each retry and at close, and takes them once it can.
    static std::unique_ptr<SqlitePrefStore> Unwritable(const std::string& path, std::string reason, PrefMap values,
                                                       bool valuesRead, PrefCommitListener onCommit = {});
    // Every value of the store at `path` read from a private copy of the file and its write-ahead log, for
    // a file that cannot be opened in place (a read-only folder cannot hold the lock files that a reader of
    // a WAL store needs). Damaged or unreadable: no values, with `reason` saying why.
    static StoreOpenError ReadCopy(const std::string& path, PrefMap& values, std::string& reason);

    // SQLite's full integrity check of the store at `path` as the next start would find it (its
    // write-ahead log replayed): "ok", or what is wrong.
    static std::string IntegrityCheck(const std::string& path);

    ~SqlitePrefStore() override;

    int GetInt(std::string_view key, int fallback) const override { return values.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return values.GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return values.GetString(key, fallback);
    }
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override { return values.Has(key); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override {
        return values.KeysStartingWith(prefix);
    }

    PrefStoreState State() const override { return state; }
    void RetryPending() override;
    // The writes waiting for the file, in the order they will be committed.
    const std::vector<PrefWrite>& Pending() const { return pending; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    SqlitePrefStore(sqlite3* db, std::string path, PrefCommitListener onCommit);
    // Sets the file up and prepares the statements; `busyMs` is how long it may wait for another program.
    StoreOpenError Prepare(int busyMs, std::string& reason);
    StoreOpenError LoadValues(std::string& reason);
    // Opens the file again for a store that has none; true when it now has one.
    bool Reopen(int busyMs);

    void Take(PrefWrite write);
    // Commits the waiting writes in one transaction; true when none wait any more.
    bool Flush();
    // SQLite's result of committing `writes` (on any error nothing of them is on disk).
    int Commit(const std::vector<PrefWrite>& writes);
    int Run(const PrefWrite& write);
    void NoteFailure(int rc);

    // Declared first so it closes last, after every statement is finalised.
    std::unique_ptr<sqlite3, Closer> db;
    std::string path;
    PrefCommitListener onCommit;
    PrefMap values;
    std::vector<PrefWrite> pending;
    PrefStoreState state = PrefStoreState::Saving;
    bool valuesRead = true;  // false: the file could not be read, so it must not be written
    std::string failure;     // why the waiting writes wait, for the log
    SqliteStatement upsert, remove, removeAll, begin, commit, rollback;
};

}  // namespace engine
