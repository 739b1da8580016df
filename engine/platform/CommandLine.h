#pragma once
// The program's command line, read against one table of options. The same table writes the usage line and
// the help, so that what the program accepts and what it says it accepts cannot drift apart.
//
// A value follows its option as the next argument ("--frames 10") or after "=" ("--frames=10"). Each
// mistake is refused with the option it concerns: an unknown option, a value missing or empty, a value
// given to a switch. An argument that begins with "--" is never taken as a value, so that
// "--screenshot --headless" reads as a missing file name rather than a file called "--headless".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct CommandLineOption {
    std::string_view name;       // "--frames"
    std::string_view valueName;  // "N" for an option that takes a value; empty for a switch
    std::string_view help;       // one line for --help
    std::string_view shortName = {};  // "-h", or empty
};

class CommandLine {
public:
    // The options given, by their long name, in the order given; a switch has an empty value.
    using Given = std::vector<std::pair<std::string, std::string>>;

    explicit CommandLine(std::vector<CommandLineOption> options) : options(std::move(options)) {}

    // "usage: plimberry [--headless] [--frames N] ... [-h|--help]"
    std::string Usage(std::string_view program) const;
    // The usage line, then one line per option with its help.
    std::string Help(std::string_view program) const;

    // The arguments after the program's name. Nothing, with `error` naming the option, when one is wrong.
    std::optional<Given> Parse(const std::vector<std::string_view>& arguments, std::string& error) const;
    std::optional<Given> Parse(int argc, const char* const* argv, std::string& error) const;

private:
    const CommandLineOption* Find(std::string_view name) const;

    std::vector<CommandLineOption> options;
};

}  // namespace engine
