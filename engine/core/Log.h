#pragma once
// The engine log: information, warnings and errors, written to standard error and to a log file in the
// persistent data folder, with colour tags such as "<color=#EC46EB>" stripped. Tests read back what was
// logged through the in-memory record.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;  // as the caller wrote it, colour tags kept
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The file the log is appended to; empty closes it. Set by the engine once the data folder is known.
    static void SetFile(const std::string& path);
    // Whether lines go to standard error (on by default; tests keep the record and may silence the stream).
    static void SetEchoToStderr(bool on);

    // In-memory record of every line since the last Clear (kept in every build; cheap, bounded).
    static const std::vector<LogEntry>& Entries();
    static void ClearEntries();
    static bool Contains(LogLevel level, std::string_view part);
    static int Count(LogLevel level, std::string_view part = {});

    // "<color=#FFFF00>x</color>" -> "x"; also <b>, <i>, <size=..> tags.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
