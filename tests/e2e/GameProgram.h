#pragma once
// The game program started as the player (and CI) starts it: its exit code and what it wrote to standard
// error and standard output.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace e2e {

struct Outcome {
    int exitCode = -1;
    std::string errors;  // what it wrote to standard error
    std::string output;  // and to standard output
};

inline Outcome RunGame(std::vector<std::string> args) {
    const std::string program = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/plimberry";
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Standard output goes to a file, so that neither pipe can fill up while the other is read.
    enginetest::TempFolder outputFolder;
    const std::string outputFile = outputFolder / "stdout.txt";
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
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
    std::ifstream output(outputFile);
    outcome.output.assign(std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>());
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace e2e
