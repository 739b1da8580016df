#pragma once
// The game's log lines: every line begins with the log prefix of the method that writes it.
//
//   Debug::Log("===== GAME START : {0} =====", level);        // "[GameManager.GameStart] ===== GAME START : 7 ====="
//   Debug::LogWarning("Unexpected : no cell");                 // a text without arguments is written as it stands
//   Debug::LogRaw("Destroy : [" + name + "]");                 // the few lines written without prefix
//
// With arguments the text is a composite format (foundation/Format.h); without, braces are plain text.
#include <concepts>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "foundation/Format.h"

// The text of a log call together with the place of the call (the caller's name for the prefix).
struct LogText {
    template <class T>
        requires std::convertible_to<const T&, std::string_view>
    LogText(const T& text, std::source_location where = std::source_location::current())  // NOLINT: implicit
        : text(text), where(where) {}

    std::string_view text;
    std::source_location where;
};

class Debug final {
public:
    Debug() = delete;

    template <class... Args>
    static void Log(LogText line, const Args&... args) {
        Write(engine::LogLevel::Info, line, args...);
    }
    template <class... Args>
    static void LogWarning(LogText line, const Args&... args) {
        Write(engine::LogLevel::Warning, line, args...);
    }
    template <class... Args>
    static void LogError(LogText line, const Args&... args) {
        Write(engine::LogLevel::Error, line, args...);
    }

    // A line with the prefix of a place given by the caller (helpers that log for their caller).
    static void LogAt(engine::LogLevel level, std::string_view text, const std::source_location& where);

    static void LogRaw(std::string_view text) { engine::Log::Info(text); }
    static void LogRawWarning(std::string_view text) { engine::Log::Warning(text); }
    static void LogRawError(std::string_view text) { engine::Log::Error(text); }

private:
    template <class... Args>
    static void Write(engine::LogLevel level, const LogText& line, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            LogAt(level, line.text, line.where);
        } else {
            LogAt(level, Format(line.text, args...), line.where);
        }
    }
};
