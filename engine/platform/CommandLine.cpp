/*
 * Reads arguments against the option table and turns the same table into text. Parse walks the
 * arguments once, looks each up with Find and collects name and value pairs, stopping at the first
 * mistake with `error` filled in. Usage and Help both spell options through Spelled, so an option
 * reads the same in either.
 */
#include "engine/platform/CommandLine.h"

#include <algorithm>

namespace engine {

namespace {

// A short name comes first: "-h" and "--help" give "-h|--help", and "--frames" with value "N"
// gives "--frames N".
std::string Spelled(const CommandLineOption& option) {
    std::string text;
    if (!option.shortName.empty()) text.append(option.shortName).append("|");
    text.append(option.name);
    if (!option.valueName.empty()) text.append(" ").append(option.valueName);
    return text;
}

}  // namespace

std::string CommandLine::Usage(std::string_view program) const {
    std::string line = "usage: " + std::string(program);
    for (const CommandLineOption& option : options) line += " [" + Spelled(option) + "]";
    return line;
}

std::string CommandLine::Help(std::string_view program) const {
    // The widest spelling sets the help column: beside "--headless" (10), "-h|--help" (9) is
    // followed by three spaces.
    std::size_t width = 0;
    for (const CommandLineOption& option : options) width = std::max(width, Spelled(option).size());
    std::string text = Usage(program) + "\n";
    for (const CommandLineOption& option : options) {
        const std::string spelled = Spelled(option);
        text += "  " + spelled + std::string(width - spelled.size() + 2, ' ') + std::string(option.help) + "\n";
    }
    return text;
}

const CommandLineOption* CommandLine::Find(std::string_view name) const {
    for (const CommandLineOption& option : options)
        if (name == option.name || (!option.shortName.empty() && name == option.shortName)) return &option;
    return nullptr;
}

std::optional<CommandLine::Given> CommandLine::Parse(const std::vector<std::string_view>& arguments,
                                                     std::string& error) const {
    Given given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::optional<std::string_view> attached;  // the value after "=" in "--frames=10"
        // Only an argument that begins with "--" is split, at its first "=", so a value may hold
        // further ones: "--a=b=c" leaves "b=c".
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            attached = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const CommandLineOption* option = Find(argument);
        if (!option) {
            error = "unknown option \"" + std::string(arguments[i]) + "\"";
            return std::nullopt;
        }
        // The long name is recorded even when the short one was typed, so callers test for one
        // spelling.
        const std::string name(option->name);
        if (option->valueName.empty()) {
            if (attached) {
                error = "option " + name + " takes no value";
                return std::nullopt;
            }
            given.emplace_back(name, std::string());
            continue;
        }
        std::string_view value;
        if (attached) {
            value = *attached;
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
            // Advancing `i` uses up the value, or the loop would look it up as an option next.
            value = arguments[++i];
        } else {
            error = "option " + name + " needs a value (" + name + " " + std::string(option->valueName) + ")";
            return std::nullopt;
        }
        // Catches both "--frames=" and an empty next argument.
        if (value.empty()) {
            error = "option " + name + " needs a value, not an empty text (" + name + " " + std::string(option->valueName) + ")";
            return std::nullopt;
        }
        given.emplace_back(name, std::string(value));
    }
    return given;
}

std::optional<CommandLine::Given> CommandLine::Parse(int argc, const char* const* argv, std::string& error) const {
    std::vector<std::string_view> arguments;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments, error);
}

}  // namespace engine
