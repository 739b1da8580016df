#pragma once
// What the store's SQLite codes mean for the player's data. Internal to engine/store; sqlite3.h stays in
// the .cpp files.
#include <string>

#include "engine/store/PlayerPrefs.h"

struct sqlite3;

namespace engine {

enum class StoreOpenError;

// The kind column: which of the three types the key was last written with.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

// SQLite's text for `rc`, with the connection's own detail when it adds something.
std::string DescribeSqlite(sqlite3* db, int rc);
// A file that is not a store, or one that cannot be used now.
StoreOpenError ClassifyOpenError(int rc);
// Another connection holds the lock: the write can simply be tried again later.
bool IsBusy(int rc);

}  // namespace engine
