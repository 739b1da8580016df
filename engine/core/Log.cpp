#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

#include "engine/core/Clock.h"

namespace engine {

namespace {

// The record keeps at least this many of the latest lines; it is trimmed in batches so that a chatty
// frame does not shift the whole record on every line.
constexpr std::size_t kRecordLines = 10000;
constexpr std::size_t kTrimBatch = 1000;

struct LogSink {
    std::mutex mutex;
    std::vector<LogEntry> entries;
    std::FILE* file = nullptr;
    bool echo = true;
    ~LogSink() {
        if (file) std::fclose(file);
    }
};

LogSink& Sink() {
    // A function-local static is built once, on the first call, even when threads race, so logging
    // also works during static initialisation.
    static LogSink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

char LevelMarker(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return 'I';
        case LogLevel::Warning: return 'W';
        case LogLevel::Error: return 'E';
    }
    return 'I';
}

// Only text is folded to lower case, so prefix must already be lower case. The cast matters
// because tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Length of the rich-text tag at the start of `text` ("<b>", "</color>", "<size=40>"), 0 when it is none.
std::size_t TagLength(std::string_view text) {
    static constexpr std::string_view names[] = {"color", "size", "b", "i"};
    // Starts past the '<' that StripTags has already found.
    std::size_t pos = 1;
    if (pos < text.size() && text[pos] == '/') ++pos;
    for (std::string_view name : names) {
        if (!StartsWithNoCase(text.substr(pos), name)) continue;
        std::size_t after = pos + name.size();
        if (after >= text.size()) return 0;
        if (text[after] == '>') return after + 1;
        if (text[after] != '=') continue;  // "<bold>" is text, not a tag
        std::size_t close = text.find('>', after);
        std::size_t nextOpen = text.find('<', after);
        // A '>' beyond another '<' does not close this tag, so in "<size=4<b>" the first '<' stays
        // text. With no later '<', nextOpen is npos, the largest value, and the test passes.
        if (close == std::string_view::npos || nextOpen < close) return 0;
        return close + 1;
    }
    return 0;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    const std::string plain = StripTags(text);
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    sink.entries.push_back({level, std::string(text)});
    // The record grows to 10999 lines; the 11000th cuts it back to the latest 10000.
    if (sink.entries.size() >= kRecordLines + kTrimBatch)
        sink.entries.erase(sink.entries.begin(), sink.entries.end() - kRecordLines);
    if (sink.echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), plain.c_str());
    if (sink.file) {
        const std::string stamp = SystemClock::ReadLocalTime().ToString(true);
        std::fprintf(sink.file, "%s [%c] %s\n", stamp.c_str(), LevelMarker(level), plain.c_str());
        std::fflush(sink.file);  // a crash right after must not lose the line that explains it
    }
}

void Log::SetFile(const std::string& path) {
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    if (sink.file) std::fclose(sink.file);
    sink.file = nullptr;
    if (path.empty()) return;
    // Appended to only when it is a regular file of its own: a FIFO would hold the game until something
    // reads it, and a link would add the log to whatever file it points at.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) sink.file = ::fdopen(fd, "a");
    if (!sink.file) {
        if (fd >= 0) ::close(fd);
        if (sink.echo) std::fprintf(stderr, "[error] cannot open the log file %s as a regular file; logging to standard error only\n", path.c_str());
    }
}

void Log::SetEchoToStderr(bool on) {
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    sink.echo = on;
}

const std::vector<LogEntry>& Log::Entries() { return Sink().entries; }

void Log::ClearEntries() {
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    sink.entries.clear();
}

bool Log::Contains(LogLevel level, std::string_view part) { return Count(level, part) > 0; }

int Log::Count(LogLevel level, std::string_view part) {
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    return static_cast<int>(std::count_if(sink.entries.begin(), sink.entries.end(), [&](const LogEntry& e) {
        // An empty part is found in every text, so the default argument counts all recorded lines
        // of the level.
        return e.level == level && e.text.find(part) != std::string::npos;
    }));
}

std::string Log::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // A '<' that starts no known tag is copied like other text: "a<b>b</b> < c" becomes
            // "ab < c".
            if (std::size_t n = TagLength(text.substr(i))) {
                i += n;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace engine
