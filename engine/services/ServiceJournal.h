#pragma once
// What the game asked of the outside services' stand-ins: every call, with its arguments, in the order it was
// made. Each line goes to the journal file in the persistent data folder ("ServiceJournal.log", one JSON
// object a line) and to an in-memory record that tests read back. Application keys never reach the journal:
// a stand-in records only whether a key was given and its length (`KeyNote`).
//
// One journal per engine. Recording is safe from any thread (a stand-in's worker reports through it); the
// stand-in that records from a worker holds the journal it was made with, never Engine::Current().
#include <cstdint>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;

// A text, or a whole number where the service takes one (the journal writes it without quotes).
struct JournalValue {
    std::string text;
    std::optional<int64_t> number;

    JournalValue(std::string value) : text(std::move(value)) {}                // NOLINT: implicit on purpose
    JournalValue(std::string_view value) : text(value) {}                       // NOLINT
    JournalValue(const char* value) : text(value ? value : "") {}               // NOLINT
    JournalValue(int64_t value) : text(std::to_string(value)), number(value) {}  // NOLINT
    JournalValue(int value) : JournalValue(int64_t{value}) {}                    // NOLINT
    JournalValue(bool value) : text(value ? "true" : "false") {}                 // NOLINT
    bool operator==(const JournalValue&) const = default;
};

using JournalArgs = std::vector<std::pair<std::string, JournalValue>>;

struct JournalEntry {
    std::string service;  // "AdMediation", "MapAnalytics", "Notifications", ...
    std::string call;     // the operation asked for
    JournalArgs args;     // in the order the caller gave them

    // The argument of that name; nothing when the call had none.
    std::optional<JournalValue> Arg(std::string_view name) const;
};

class ServiceJournal final {
public:
    static constexpr const char* kFileName = "ServiceJournal.log";

    // The journal of `engine` (made with its first use), writing below `folder` when one is given.
    explicit ServiceJournal(std::string folder);
    static ServiceJournal& Of(Engine& engine);
    static ServiceJournal& Current();

    void Record(std::string_view service, std::string_view call, JournalArgs args = {});
    std::vector<JournalEntry> Entries() const;
    std::vector<JournalEntry> Entries(std::string_view service) const;
    void Clear();
    // Where the lines are written; empty when there is no data folder.
    const std::string& filePath() const { return path; }

    // What a stand-in writes for an application key: "none" or "set (9 characters)", never the key.
    static std::string KeyNote(std::string_view key);
    // One journal line: {"service":...,"call":...,"args":{...}}.
    static std::string ToJsonLine(const JournalEntry& entry);

private:
    mutable std::mutex mutex;
    std::vector<JournalEntry> entries;
    std::string path;
    std::ofstream file;
};

}  // namespace engine
