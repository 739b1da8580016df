#pragma once
// The preference store on an SQLite file: one table (key, kind, value), WAL journal, synchronous=FULL,
// and no explicit transactions, so every Set and Delete is its own transaction, committed and on disk
// before it returns. A killed game or a power cut keeps every value the game was told was written.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefValue.h"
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
    // Opens (or creates) the store at `path`; the folder must exist.
    static StoreOpenResult Open(const std::string& path);

    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    SqlitePrefStore(sqlite3* db, std::string path);
    StoreOpenError Prepare(std::string& reason);
    std::optional<PrefValue> Read(std::string_view key) const;
    void Write(std::string_view key, int kind, const PrefValue& value);
    void Report(const char* action, std::string_view key, int rc) const;

    // Declared first so it closes last, after every statement is finalised.
    std::unique_ptr<sqlite3, Closer> db;
    std::string path;
    SqliteStatement select, upsert, exists, remove, removeAll, keysFrom;
};

}  // namespace engine
