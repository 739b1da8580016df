#pragma once
// The log prefix of the game: "[" + class + "." + method + "] " of the method that writes a log line.
// The compiler names the caller (std::source_location), so the prefix is never typed by hand and never
// goes stale when a method is renamed.
#include <source_location>
#include <string>

class CodeManager final {
public:
    CodeManager() = delete;

    // With the defaults (the only form the game uses): "[GameManager.LevelSet] ".
    // showCurrentTime: the local time first, "<tt hh:mm:ss.fff> " ("<PM 03:04:07.089> ").
    // showNamespace: the class with its namespaces ("[engine::Log.Info] ").
    // showClassName false: the method alone ("[LevelSet] ").
    // showParams: the method with its parameter list ("[GameManager.LevelSet(int)] ").
    // index: only the direct caller (0) can be named; a frame further up is out of sight of
    // std::source_location, so index > 0 gives "[Warning] StackTrace.FrameCount = 1" (one visible frame),
    // and a negative index "[CodeManager] [GetMethodName] Failed. (The index is unvaliable.)".
    static std::string GetMethodName(bool showCurrentTime = false, bool showNamespace = false,
                                     bool showClassName = true, bool showParams = false, int index = 0,
                                     const std::source_location& where = std::source_location::current());
};
