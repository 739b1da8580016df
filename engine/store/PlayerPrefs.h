#pragma once
// The key/value preference store: integers, decimals and texts under text keys, has-key and delete.
// The file store keeps every value on SQLite in the persistent data folder (WAL, each write committed at
// once, so a killed process loses nothing it was told was written). The memory store serves tests.
// A key read with another type than it was written with: an integer read of a decimal gives it truncated
// toward zero, a decimal read of an integer gives the integer, and texts and numbers never turn into each
// other (the caller's default comes back). See engine/store/PrefValue.h.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // The stored keys that begin with `prefix`, sorted: how records that nothing names any more are found.
    virtual std::vector<std::string> KeysStartingWith(std::string_view prefix) const = 0;
};

// In memory only.
std::unique_ptr<PrefStore> MakeMemoryPrefStore();
// SQLite file at `path`. A file that is not a readable store is moved aside (path + ".damaged-<time>"),
// an error is logged and the store starts empty. Missing parent folders are made. When the file cannot be
// used at all (no permission, a folder in its place, locked by another process), an error is logged and a
// memory store is returned, so the game still runs.
std::unique_ptr<PrefStore> MakeFilePrefStore(const std::string& path);

// The current Engine's store (a memory store until one is set).
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);
    static PrefStore& Store();
};

}  // namespace engine
