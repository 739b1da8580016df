#pragma once
// The game program itself, started as a player or CI starts it, with what it wrote and how it ended.
#include <string>
#include <vector>

namespace e2e {

struct Outcome {
    int exitCode = -1;   // -1 when it did not exit by itself (a signal, a sanitizer abort)
    std::string errors;  // what it wrote to standard error
    std::string output;  // and to standard output
};

// Runs the built plimberry with `args` and waits for it to end.
Outcome RunGame(std::vector<std::string> args);

}  // namespace e2e
