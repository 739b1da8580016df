#pragma once
// The key/value preference store: integers, decimals and texts under text keys, has-key and delete.
// The file store keeps every value on SQLite in the persistent data folder (WAL, each write committed at
// once, so a killed process loses nothing it was told was written). The memory store serves tests.
// A write the file cannot take at once (another program holds it, the disk is full) never waits and is
// never dropped: it waits in memory, in order, reads see it, and it is tried again (see SqlitePrefStore.h).
// A key read with another type than it was written with: an integer read of a decimal gives it truncated
// toward zero, a decimal read of an integer gives the integer, and texts and numbers never turn into each
// other (the caller's default comes back). See engine/store/PrefValue.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PrefValue.h"

namespace engine {

class Engine;

// What the store can promise about the writes it takes, so that the player can be told.
enum class PrefStoreState {
    Saving,     // each write is committed as it is made (the test store keeps in memory by design)
    Retrying,   // another program holds the file: writes wait in memory, in order, and are tried again
    NotSaving,  // the file cannot take writes (a read-only folder or file, a full disk, no usable file):
                // what the player does in this run lives in memory only
};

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

    virtual PrefStoreState State() const { return PrefStoreState::Saving; }
    // Tries the writes that wait for the file again; does nothing when none wait, and never blocks.
    virtual void RetryPending() {}
};

// In memory only.
std::unique_ptr<PrefStore> MakeMemoryPrefStore();

// Called by the file store after each commit with the writes it has just put on disk, in order. A tool
// that kills the game keeps them as its record of what the store said it had written.
using PrefCommitListener = std::function<void(const std::vector<PrefWrite>& committed)>;

// SQLite file at `path`. A file that is not a readable store is moved aside (path + ".damaged-<time>"),
// an error is logged and the store starts empty. Missing parent folders are made. When the file cannot be
// written (a read-only folder or file, locked by another program, a folder in its place), an error is
// logged, what the file holds is read all the same where it can be, and the run goes on in memory
// (State() is NotSaving); a file that could not be read is then never written in this run, so that a
// player who only looks new cannot overwrite the real progress.
std::unique_ptr<PrefStore> MakeFilePrefStore(const std::string& path, PrefCommitListener onCommit = {});

// Makes `store` the engine's preference store, with the engine retrying its waiting writes twice a second
// of real time (at the end of a frame, so a retry never holds up the frame's own work).
void UsePrefStore(Engine& engine, std::unique_ptr<PrefStore> store);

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
