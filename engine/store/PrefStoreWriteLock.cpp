/*
 * Holds an SQLite file's write lock through an open transaction that writes nothing and is rolled
 * back on destruction.
 */
#include "engine/store/PrefStoreWriteLock.h"

#include <sqlite3.h>

#include "engine/store/SqliteErrors.h"

namespace engine {

std::unique_ptr<PrefStoreWriteLock> PrefStoreWriteLock::Take(const std::string& path, std::string* reason) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // IMMEDIATE takes the write lock now; a plain BEGIN would put it off until the first write.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return std::unique_ptr<PrefStoreWriteLock>(new PrefStoreWriteLock(db));
    if (reason) *reason = DescribeSqlite(db, rc);
    // A failed open can still leave a handle to close, and its message must be read first.
    sqlite3_close_v2(db);
    return nullptr;
}

PrefStoreWriteLock::~PrefStoreWriteLock() {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

}  // namespace engine
