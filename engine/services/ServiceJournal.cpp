/*
 * Turns each recorded call into a JSON line for a file and an entry in a bounded in-memory list.
 * Of makes an engine's journal on first use, in the persistent data folder; the constructor opens
 * the file for appending, and where it cannot, Record still fills the list. Record, both Entries
 * and Clear take the same mutex.
 */
#include "engine/services/ServiceJournal.h"

#include <cstdio>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// The record keeps at least this many of the latest calls, trimmed in batches like the engine log's.
constexpr std::size_t kRecordEntries = 20000;
// Erasing from the front of a vector moves all that follows, so it is done once per batch: the
// 22001st entry triggers it and 20001 remain.
constexpr std::size_t kTrimBatch = 2000;

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Plain char may be signed, and then bytes of 0x80 and up would compare as
                // negative and be escaped; the cast lets UTF-8 text through unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// The journal of one engine, as an engine service.
struct JournalService {
    explicit JournalService(std::string folder) : journal(std::move(folder)) {}
    ServiceJournal journal;
};

}  // namespace

// When a name occurs twice, the first one given wins.
std::optional<JournalValue> JournalEntry::Arg(std::string_view name) const {
    for (const auto& [key, value] : args)
        if (key == name) return value;
    return std::nullopt;
}

ServiceJournal::ServiceJournal(std::string folder) {
    // Leaving here keeps `path` empty, which is how filePath() tells that no file is written.
    if (folder.empty() || !Files::CreateDirectories(folder)) return;
    path = Files::JoinPath(folder, kFileName);
    // A link or a device put where the journal goes is not written through.
    if (!Files::OtherThanAFile(path).empty()) {
        Log::Warning("[ServiceJournal] " + path + " is " + Files::OtherThanAFile(path) + ": the journal is kept in memory only");
        path.clear();
        return;
    }
    file.open(path, std::ios::app);
    if (!file) {
        Log::Warning("[ServiceJournal] " + path + " cannot be written: the journal is kept in memory only");
        path.clear();
    }
}

ServiceJournal& ServiceJournal::Of(Engine& engine) {
    if (auto* service = engine.GetService<JournalService>()) return service->journal;
    engine.SetService(std::make_unique<JournalService>(Application::persistentDataPath()));
    return engine.GetService<JournalService>()->journal;
}

ServiceJournal& ServiceJournal::Current() { return Of(Engine::Current()); }

void ServiceJournal::Record(std::string_view service, std::string_view call, JournalArgs args) {
    JournalEntry entry{std::string(service), std::string(call), std::move(args)};
    // Built before the lock, so formatting holds up no other thread, and before `entry` is moved
    // into the list.
    const std::string line = ToJsonLine(entry);
    const std::lock_guard lock(mutex);
    // A stream that was never opened still tests true; its first write fails and sets the error
    // state, and from then on this branch is skipped. A write error on an open file likewise ends
    // the file's lines for this run, while the list goes on.
    if (file) {
        // `substr(1)` drops the line's opening brace so the time can go in front: {"service":...
        // becomes {"time":"...","service":...
        file << "{\"time\":\"" << SystemClock::ReadLocalTime().ToString(true) << "\"," << line.substr(1) << '\n';
        // Flushed at each call, so the lines before a crash of the game are already out of the
        // stream's buffer.
        file.flush();
    }
    entries.push_back(std::move(entry));
    if (entries.size() > kRecordEntries + kTrimBatch) entries.erase(entries.begin(), entries.begin() + kTrimBatch);
}

// Gives a copy, so the caller can go through it while other threads record.
std::vector<JournalEntry> ServiceJournal::Entries() const {
    const std::lock_guard lock(mutex);
    return entries;
}

std::vector<JournalEntry> ServiceJournal::Entries(std::string_view service) const {
    const std::lock_guard lock(mutex);
    std::vector<JournalEntry> found;
    for (const JournalEntry& entry : entries)
        if (entry.service == service) found.push_back(entry);
    return found;
}

// Empties the in-memory list only; lines already in the file stay.
void ServiceJournal::Clear() {
    const std::lock_guard lock(mutex);
    entries.clear();
}

std::string ServiceJournal::KeyNote(std::string_view key) {
    return key.empty() ? "none" : "set (" + std::to_string(key.size()) + " characters)";
}

std::string ServiceJournal::ToJsonLine(const JournalEntry& entry) {
    std::string out = "{\"service\":";
    AppendJsonString(out, entry.service);
    out += ",\"call\":";
    AppendJsonString(out, entry.call);
    out += ",\"args\":{";
    bool first = true;
    for (const auto& [name, value] : entry.args) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, name);
        out += ':';
        // Only whole numbers carry `number`. A bool has just its text, so true is written as
        // "true", in quotes.
        if (value.number) out += std::to_string(*value.number);
        else AppendJsonString(out, value.text);
    }
    out += "}}";
    return out;
}

}  // namespace engine
