// The store's writes: committed at once when the file takes them, otherwise kept in order and tried again,
// so that another program holding the file costs the player neither a frame nor a value.
#include <sqlite3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/SqliteErrors.h"
#include "engine/store/SqlitePrefStore.h"

namespace engine {
namespace {

// The keys of `writes` for the log, at most a line's worth.
std::string KeysOf(const std::vector<PrefWrite>& writes) {
    constexpr std::size_t kShown = 12;
    std::string keys;
    for (std::size_t i = 0; i < writes.size() && i < kShown; ++i) {
        if (i > 0) keys += ", ";
        keys += writes[i].kind == PrefWrite::Kind::DeleteAll ? "(every key deleted)" : "\"" + writes[i].key + "\"";
    }
    if (writes.size() > kShown) keys += " and " + std::to_string(writes.size() - kShown) + " more";
    return keys;
}

// A statement that gives no rows: SQLITE_OK when it ran.
int Exec(const SqliteStatement& statement) {
    SqliteStatement::Use use(statement);
    int rc = statement.Step();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SqlitePrefStore::~SqlitePrefStore() {
    if (pending.empty()) return;
    // The last chance for this run's waiting writes: a lock another program holds briefly is waited for,
    // but never for long, so that closing the game stays quick.
    if (!db) Reopen(kLastTryMs);
    if (db) {
        sqlite3_busy_timeout(db.get(), kLastTryMs);
        if (Flush()) return;
    }
    Log::Error("Preference store \"" + path + "\": " + std::to_string(pending.size()) +
               " writes of this run could not be saved (" + failure + "): " + KeysOf(pending));
}

void SqlitePrefStore::SetInt(std::string_view key, int value) {
    Take({PrefWrite::Kind::Set, std::string(key), value});
}

void SqlitePrefStore::SetFloat(std::string_view key, float value) {
    Take({PrefWrite::Kind::Set, std::string(key), value});
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    Take({PrefWrite::Kind::Set, std::string(key), std::string(value)});
}

void SqlitePrefStore::DeleteKey(std::string_view key) { Take({PrefWrite::Kind::Delete, std::string(key), 0}); }

void SqlitePrefStore::DeleteAll() { Take({PrefWrite::Kind::DeleteAll, std::string(), 0}); }

void SqlitePrefStore::Take(PrefWrite write) {
    // A value the store holds already, of the same kind, is not written again: every commit waits for the
    // disk, and each start of the game stores a dozen values that have not changed since the last. (A
    // value that still waits for the file is held too: its waiting write carries it.)
    if (write.kind == PrefWrite::Kind::Set)
        if (const PrefValue* held = values.Find(write.key); held && *held == write.value) return;
    values.Apply(write);
    // Only the newest change of a key waits; a deletion of every key makes every older change moot.
    if (write.kind == PrefWrite::Kind::DeleteAll) {
        pending.clear();
    } else {
        std::erase_if(pending, [&write](const PrefWrite& waiting) {
            return waiting.kind != PrefWrite::Kind::DeleteAll && waiting.key == write.key;
        });
    }
    pending.push_back(std::move(write));
    Flush();
}

void SqlitePrefStore::RetryPending() {
    if (pending.empty()) return;
    if (!db && !Reopen(0)) return;
    Flush();
}

bool SqlitePrefStore::Reopen(int busyMs) {
    // A file whose values this run never saw would be overwritten with what a new player has.
    if (!valuesRead) return false;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    std::string reason;
    if (rc == SQLITE_OK && Prepare(busyMs, reason) == StoreOpenError::None) return true;
    db.reset();
    return false;
}

bool SqlitePrefStore::Flush() {
    if (pending.empty()) return true;
    if (!db) return false;
    int rc = Commit(pending);
    if (rc != SQLITE_OK) {
        NoteFailure(rc);
        return false;
    }
    if (state != PrefStoreState::Saving)
        Log::Info("Preference store \"" + path + "\" takes writes again: " + std::to_string(pending.size()) +
                  " waiting writes are saved");
    state = PrefStoreState::Saving;
    failure.clear();
    if (onCommit) onCommit(pending);
    pending.clear();
    return true;
}

int SqlitePrefStore::Commit(const std::vector<PrefWrite>& writes) {
    if (writes.size() == 1) return Run(writes.front());
    // Several writes go in one transaction: all of them are on disk, or none.
    int rc = Exec(begin);
    if (rc != SQLITE_OK) return rc;
    for (const PrefWrite& write : writes) {
        rc = Run(write);
        if (rc != SQLITE_OK) break;
    }
    if (rc == SQLITE_OK) rc = Exec(commit);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db.get())) Exec(rollback);
    return rc;
}

int SqlitePrefStore::Run(const PrefWrite& write) {
    switch (write.kind) {
        case PrefWrite::Kind::Set: {
            SqliteStatement::Use use(upsert);
            upsert.BindText(1, write.key);
            if (const int* i = std::get_if<int>(&write.value)) {
                upsert.BindInt64(2, kKindInt);
                upsert.BindInt64(3, *i);
            } else if (const float* f = std::get_if<float>(&write.value)) {
                upsert.BindInt64(2, kKindFloat);
                upsert.BindDouble(3, *f);
            } else {
                upsert.BindInt64(2, kKindText);
                upsert.BindText(3, std::get<std::string>(write.value));
            }
            int rc = upsert.Step();
            return rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        case PrefWrite::Kind::Delete: {
            SqliteStatement::Use use(remove);
            remove.BindText(1, write.key);
            int rc = remove.Step();
            return rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        case PrefWrite::Kind::DeleteAll: return Exec(removeAll);
    }
    return SQLITE_MISUSE;
}

void SqlitePrefStore::NoteFailure(int rc) {
    const PrefStoreState now = IsBusy(rc) ? PrefStoreState::Retrying : PrefStoreState::NotSaving;
    failure = DescribeSqlite(db.get(), rc);
    if (state == now) return;  // said once for each change, not for every write
    state = now;
    const std::string waiting = std::to_string(pending.size()) + " writes wait in memory and are tried again";
    if (now == PrefStoreState::Retrying)
        Log::Warning("Preference store \"" + path + "\" is held by another program (" + failure + "); " + waiting);
    else
        Log::Error("Preference store \"" + path + "\" cannot take writes (" + failure + "); " + waiting +
                   ", and until then progress is not saved");
}

}  // namespace engine
