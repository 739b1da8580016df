#include "engine/store/SqlitePrefStore.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/SqliteErrors.h"

namespace engine {
namespace {

// Runs a pragma or statement and gives its first column of the first row ("" when it has none).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    SqliteStatement statement;
    int rc = statement.Prepare(db, sql);
    if (rc != SQLITE_OK) return rc;
    SqliteStatement::Use use(statement);
    rc = statement.Step();
    out = rc == SQLITE_ROW ? statement.ColumnText(0) : std::string();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

void SqlitePrefStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqlitePrefStore::SqlitePrefStore(sqlite3* db, std::string path, PrefCommitListener onCommit)
    : db(db), path(std::move(path)), onCommit(std::move(onCommit)) {}

StoreOpenResult SqlitePrefStore::Open(const std::string& path, PrefCommitListener onCommit) {
    StoreOpenResult result;
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(nullptr, path, std::move(onCommit)));
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db.reset(raw);
    if (rc != SQLITE_OK) {
        result.error = StoreOpenError::Unavailable;
        result.reason = DescribeSqlite(raw, rc);
        return result;
    }
    // The start-up may wait a little for another program's lock: no frame runs yet.
    result.error = store->Prepare(kLastTryMs, result.reason);
    if (result.error == StoreOpenError::None) result.error = store->LoadValues(result.reason);
    if (result.error == StoreOpenError::None) result.store = std::move(store);
    return result;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Unwritable(const std::string& path, std::string reason, PrefMap values,
                                                             bool valuesRead, PrefCommitListener onCommit) {
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(nullptr, path, std::move(onCommit)));
    store->values = std::move(values);
    store->valuesRead = valuesRead;
    store->state = PrefStoreState::NotSaving;
    store->failure = std::move(reason);
    return store;
}

StoreOpenError SqlitePrefStore::ReadCopy(const std::string& path, PrefMap& values, std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "plimberry-prefs-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
        reason = "no private folder to read a copy in";
        return StoreOpenError::Unavailable;
    }
    const fs::path folder = pattern;
    const fs::path copy = folder / "prefs.sqlite";
    StoreOpenError error = StoreOpenError::Unavailable;
    // The copies are ours to write (a read-only file would give read-only copies). The write-ahead log
    // holds the last writes of a run that ended without closing the store.
    const auto copyWritable = [&ec](const fs::path& from, const fs::path& to) {
        return fs::copy_file(from, to, ec) && (fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ec), !ec);
    };
    if (!copyWritable(path, copy)) {
        reason = "it cannot be read: " + ec.message();
    } else if (fs::exists(path + "-wal", ec) && !copyWritable(path + "-wal", copy.string() + "-wal")) {
        reason = "its write-ahead log cannot be read: " + ec.message();
    } else {
        StoreOpenResult opened = Open(copy.string());
        error = opened.error;
        reason = opened.reason;
        if (opened.store) values = std::move(opened.store->values);
    }
    fs::remove_all(folder, ec);
    return error;
}

std::string SqlitePrefStore::IntegrityCheck(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, Closer> handle(raw);
    if (rc != SQLITE_OK) return DescribeSqlite(raw, rc);
    sqlite3_busy_timeout(raw, kLastTryMs);
    std::string answer;
    rc = QueryText(raw, "PRAGMA integrity_check", answer);
    return rc == SQLITE_OK ? answer : DescribeSqlite(raw, rc);
}

StoreOpenError SqlitePrefStore::Prepare(int busyMs, std::string& reason) {
    sqlite3* handle = db.get();
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, busyMs);
    auto fail = [&](int rc, StoreOpenError kind) {
        reason = DescribeSqlite(handle, rc);
        return kind;
    };
    // A file SQLite could only open for reading (its mode, a read-only mount) would take no write.
    if (sqlite3_db_readonly(handle, "main") == 1) {
        reason = "the file is read-only";
        return StoreOpenError::Unavailable;
    }
    // Until the file has proved to be a sound store, closing it must not checkpoint: that would write the
    // write-ahead log into a damaged file and delete the log, so the copy kept aside would not be the
    // file as it was found.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first read of the file: garbage or another format shows here as "not a database".
    std::string answer;
    int rc = QueryText(handle, "PRAGMA journal_mode=WAL", answer);
    if (rc != SQLITE_OK) return fail(rc, ClassifyOpenError(rc));
    if (answer != "wal") Log::Warning("Preference store \"" + path + "\": journal mode is " + answer + ", not WAL");
    // FULL: under WAL each commit also syncs the log, so an acknowledged write outlives a power cut, not
    // only a killed process.
    rc = QueryText(handle, "PRAGMA synchronous=FULL", answer);
    if (rc != SQLITE_OK) return fail(rc, ClassifyOpenError(rc));
    rc = QueryText(handle, "PRAGMA quick_check", answer);
    if (rc != SQLITE_OK) return fail(rc, ClassifyOpenError(rc));
    if (answer != "ok") {
        reason = "integrity check failed: " + answer.substr(0, answer.find('\n'));
        return StoreOpenError::Damaged;
    }
    rc = sqlite3_exec(handle, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                              "kind INTEGER NOT NULL, value)", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, ClassifyOpenError(rc));

    struct Entry {
        SqliteStatement& statement;
        const char* sql;
    };
    const Entry statements[] = {
        {upsert, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {remove, "DELETE FROM prefs WHERE key = ?1"},
        {removeAll, "DELETE FROM prefs"},
        {begin, "BEGIN IMMEDIATE"},
        {commit, "COMMIT"},
        {rollback, "ROLLBACK"},
    };
    for (const Entry& entry : statements) {
        rc = entry.statement.Prepare(handle, entry.sql);
        // Our own statements only fail to prepare on a file whose prefs table has another shape.
        if (rc != SQLITE_OK)
            return fail(rc, (rc & 0xff) == SQLITE_ERROR ? StoreOpenError::Damaged : ClassifyOpenError(rc));
    }
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // From now on a lock held by another program makes a write wait in memory, never the frame.
    sqlite3_busy_timeout(handle, 0);
    return StoreOpenError::None;
}

StoreOpenError SqlitePrefStore::LoadValues(std::string& reason) {
    SqliteStatement all;
    int rc = all.Prepare(db.get(), "SELECT key, kind, value FROM prefs");
    if (rc != SQLITE_OK) {
        reason = DescribeSqlite(db.get(), rc);
        return ClassifyOpenError(rc);
    }
    SqliteStatement::Use use(all);
    while ((rc = all.Step()) == SQLITE_ROW) {
        std::string key = all.ColumnText(0);
        switch (all.ColumnInt64(1)) {
            case kKindInt: {
                int64_t value = all.ColumnInt64(2);
                values.Put(key, static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value));
                break;
            }
            case kKindFloat:
                // SQLite keeps a NaN as NULL.
                values.Put(key, all.ColumnType(2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                 : static_cast<float>(all.ColumnDouble(2)));
                break;
            case kKindText: values.Put(key, all.ColumnText(2)); break;
            default: break;  // written by something else: read as missing
        }
    }
    if (rc != SQLITE_DONE) {
        reason = DescribeSqlite(db.get(), rc);
        return ClassifyOpenError(rc);
    }
    return StoreOpenError::None;
}

}  // namespace engine
