/*
 * Builds the bracketed prefix of a log line from a source location. The default form is handed to
 * engine::LogPrefix; other combinations of flags are put together here from the parsed function
 * name, with the time in front.
 */
#include "foundation/CodeManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/platform/LogPrefix.h"
#include "foundation/Format.h"

namespace {

engine::DateTime LocalNow() {
    // Without a current engine there is no engine clock to ask, so the system clock answers
    // instead.
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().clock().LocalNow();
    return engine::SystemClock().LocalNow();
}

}  // namespace

std::string CodeManager::GetMethodName(bool showCurrentTime, bool showNamespace, bool showClassName, bool showParams,
                                       int index, const std::source_location& where) {
    if (index < 0) return "[CodeManager] [GetMethodName] Failed. (The index is unvaliable.)";
    if (index > 0) return "[Warning] StackTrace.FrameCount = 1";

    if (!showCurrentTime && !showNamespace && showClassName && !showParams) return engine::LogPrefix(where);

    engine::FunctionName name = engine::ParseFunctionName(where.function_name());
    // A free function has no class, so the stem of its source file takes that place.
    std::string owner = name.isMember() ? (showNamespace ? name.scope : name.className)
                                        : std::string(engine::FileStem(where.file_name()));
    if (!name.isMember() && showNamespace && !name.nameSpace.empty()) owner = name.nameSpace + "::" + owner;

    std::string text = showCurrentTime ? FormatDate(LocalNow(), "<tt hh:mm:ss.fff> ") : std::string();
    text += "[";
    // The namespace is part of `owner`, so showNamespace changes nothing when showClassName is
    // false.
    if (showClassName) text += owner + ".";
    text += name.method;
    if (showParams) text += name.parameters;
    text += "] ";
    return text;
}
