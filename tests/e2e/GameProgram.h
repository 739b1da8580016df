#pragma once
// The game program started as the player (and CI) starts it: its exit code and what it wrote to standard
// error.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace e2e {

struct Outcome {
    int exitCode = -1;
    std::string errors;  // what it wrote to standard error
};

inline Outcome RunGame(std::vector<std::string> args) {
    const std::string program = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/plimberry";
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) outcome.errors.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace e2e
