/*
 * Turns SQLite result codes into log text and into the choices the store makes on failure.
 */
#include "engine/store/SqliteErrors.h"

#include <sqlite3.h>

#include "engine/store/SqlitePrefStore.h"

namespace engine {

std::string DescribeSqlite(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    const char* detail = db ? sqlite3_errmsg(db) : nullptr;
    // Skips a detail equal to the general text, which would only repeat it.
    if (detail && text != detail) text += std::string(": ") + detail;
    return text;
}

StoreOpenError ClassifyOpenError(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? StoreOpenError::Damaged
                                                                 : StoreOpenError::Unavailable;
}

bool IsBusy(int rc) {
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace engine
