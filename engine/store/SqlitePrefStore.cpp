#include "engine/store/SqlitePrefStore.h"

#include <sqlite3.h>

#include <climits>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The kind column: which of the three types the key was last written with.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

constexpr int kBusyTimeoutMs = 2000;

StoreOpenError Classify(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? StoreOpenError::Damaged
                                                                 : StoreOpenError::Unavailable;
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    const char* detail = db ? sqlite3_errmsg(db) : nullptr;
    if (detail && text != detail) text += std::string(": ") + detail;
    return text;
}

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

SqlitePrefStore::SqlitePrefStore(sqlite3* db, std::string path) : db(db), path(std::move(path)) {}

StoreOpenResult SqlitePrefStore::Open(const std::string& path) {
    StoreOpenResult result;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(raw, path));
    if (rc != SQLITE_OK) {
        result.error = StoreOpenError::Unavailable;
        result.reason = Describe(raw, rc);
        return result;
    }
    result.error = store->Prepare(result.reason);
    if (result.error == StoreOpenError::None) result.store = std::move(store);
    return result;
}

StoreOpenError SqlitePrefStore::Prepare(std::string& reason) {
    sqlite3* handle = db.get();
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // Until the file has proved to be a sound store, closing it must not checkpoint: that would write the
    // write-ahead log into a damaged file and delete the log, so the copy kept aside would not be the
    // file as it was found.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto fail = [&](int rc, StoreOpenError kind) {
        reason = Describe(handle, rc);
        return kind;
    };

    // The first read of the file: garbage or another format shows here as "not a database".
    std::string answer;
    int rc = QueryText(handle, "PRAGMA journal_mode=WAL", answer);
    if (rc != SQLITE_OK) return fail(rc, Classify(rc));
    if (answer != "wal") Log::Warning("Preference store \"" + path + "\": journal mode is " + answer + ", not WAL");
    // FULL: under WAL each commit also syncs the log, so an acknowledged write outlives a power cut, not
    // only a killed process.
    rc = QueryText(handle, "PRAGMA synchronous=FULL", answer);
    if (rc != SQLITE_OK) return fail(rc, Classify(rc));
    rc = QueryText(handle, "PRAGMA quick_check", answer);
    if (rc != SQLITE_OK) return fail(rc, Classify(rc));
    if (answer != "ok") {
        reason = "integrity check failed: " + answer.substr(0, answer.find('\n'));
        return StoreOpenError::Damaged;
    }
    rc = sqlite3_exec(handle, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                              "kind INTEGER NOT NULL, value)", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, Classify(rc));

    struct Entry {
        SqliteStatement& statement;
        const char* sql;
    };
    const Entry statements[] = {
        {select, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {upsert, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {exists, "SELECT 1 FROM prefs WHERE key = ?1"},
        {remove, "DELETE FROM prefs WHERE key = ?1"},
        {removeAll, "DELETE FROM prefs"},
        // instr() = 1: the key begins with the prefix, compared byte for byte with no pattern characters.
        {keysFrom, "SELECT key FROM prefs WHERE instr(key, ?1) = 1 ORDER BY key"},
    };
    for (const Entry& entry : statements) {
        rc = entry.statement.Prepare(handle, entry.sql);
        // Our own statements only fail to prepare on a file whose prefs table has another shape.
        if (rc != SQLITE_OK) return fail(rc, (rc & 0xff) == SQLITE_ERROR ? StoreOpenError::Damaged : Classify(rc));
    }
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return StoreOpenError::None;
}

void SqlitePrefStore::Report(const char* action, std::string_view key, int rc) const {
    Log::Error("Preference store \"" + path + "\": could not " + action + " \"" + std::string(key) +
               "\" (" + Describe(db.get(), rc) + ")");
}

std::optional<PrefValue> SqlitePrefStore::Read(std::string_view key) const {
    SqliteStatement::Use use(select);
    select.BindText(1, key);
    int rc = select.Step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Report("read", key, rc);
        return std::nullopt;
    }
    switch (select.ColumnInt64(0)) {
        case kKindInt: {
            int64_t value = select.ColumnInt64(1);
            return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
        }
        case kKindFloat:
            // SQLite keeps a NaN as NULL.
            if (select.ColumnType(1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            return static_cast<float>(select.ColumnDouble(1));
        case kKindText: return select.ColumnText(1);
        default: return std::nullopt;  // written by something else: read as missing
    }
}

void SqlitePrefStore::Write(std::string_view key, int kind, const PrefValue& value) {
    // A value the store holds already, of the same kind, is not written again: every commit waits for the
    // disk, and each start of the game stores a dozen values that have not changed since the last.
    if (const std::optional<PrefValue> stored = Read(key); stored && *stored == value) return;
    SqliteStatement::Use use(upsert);
    upsert.BindText(1, key);
    upsert.BindInt64(2, kind);
    if (const int* i = std::get_if<int>(&value)) upsert.BindInt64(3, *i);
    if (const float* f = std::get_if<float>(&value)) upsert.BindDouble(3, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) upsert.BindText(3, *s);
    int rc = upsert.Step();
    if (rc != SQLITE_DONE) Report("write", key, rc);
}

int SqlitePrefStore::GetInt(std::string_view key, int fallback) const {
    auto value = Read(key);
    return value ? PrefAsInt(*value, fallback) : fallback;
}

float SqlitePrefStore::GetFloat(std::string_view key, float fallback) const {
    auto value = Read(key);
    return value ? PrefAsFloat(*value, fallback) : fallback;
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view fallback) const {
    auto value = Read(key);
    return value ? PrefAsString(*value, fallback) : std::string(fallback);
}

void SqlitePrefStore::SetInt(std::string_view key, int value) { Write(key, kKindInt, value); }

void SqlitePrefStore::SetFloat(std::string_view key, float value) { Write(key, kKindFloat, value); }

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    Write(key, kKindText, std::string(value));
}

bool SqlitePrefStore::HasKey(std::string_view key) const {
    SqliteStatement::Use use(exists);
    exists.BindText(1, key);
    int rc = exists.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report("look up", key, rc);
    return rc == SQLITE_ROW;
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
    SqliteStatement::Use use(remove);
    remove.BindText(1, key);
    int rc = remove.Step();
    if (rc != SQLITE_DONE) Report("delete", key, rc);
}

std::vector<std::string> SqlitePrefStore::KeysStartingWith(std::string_view prefix) const {
    SqliteStatement::Use use(keysFrom);
    keysFrom.BindText(1, prefix);
    std::vector<std::string> keys;
    int rc = SQLITE_ROW;
    while ((rc = keysFrom.Step()) == SQLITE_ROW) keys.push_back(keysFrom.ColumnText(0));
    if (rc != SQLITE_DONE) Report("list the keys from", prefix, rc);
    return keys;
}

void SqlitePrefStore::DeleteAll() {
    SqliteStatement::Use use(removeAll);
    int rc = removeAll.Step();
    if (rc != SQLITE_DONE) Report("delete", "every key", rc);
}

}  // namespace engine
