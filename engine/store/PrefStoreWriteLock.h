#pragma once
// Another program holding the store's file, as a database browser with an unsaved edit or a backup tool
// in the middle of its work does: a connection of its own that holds the file's write lock until it is
// let go. For the store's tests and trials; the game never takes it.
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

class PrefStoreWriteLock {
public:
    // Takes the write lock of the store at `path` without waiting; null (and `reason`) when it could not.
    static std::unique_ptr<PrefStoreWriteLock> Take(const std::string& path, std::string* reason = nullptr);
    ~PrefStoreWriteLock();
    PrefStoreWriteLock(const PrefStoreWriteLock&) = delete;
    PrefStoreWriteLock& operator=(const PrefStoreWriteLock&) = delete;

private:
    explicit PrefStoreWriteLock(sqlite3* db) : db(db) {}
    sqlite3* db;
};

}  // namespace engine
