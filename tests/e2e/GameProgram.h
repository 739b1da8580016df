#pragma once
// The game program started as the player (and CI) starts it: its exit code and what it wrote to standard
// error and standard output. A run can also be started and followed as it goes (a second start beside it,
// a kill), and started as another user (a save that the player cannot write means nothing to root).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace e2e {

struct Outcome {
    int exitCode = -1;   // -1 when it was killed
    std::string errors;  // what it wrote to standard error
    std::string output;  // and to standard output
};

class GameProcess {
public:
    // Starts `plimberry ARGS`, as the user `uid` when it is not -1.
    static GameProcess Start(std::vector<std::string> args, int uid = -1) {
        GameProcess game;
        const std::string program = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/plimberry";
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Standard output goes to a file, so that neither pipe can fill up while the other is read.
        game.outputFolder = std::make_unique<enginetest::TempFolder>();
        game.outputFile = *game.outputFolder / "stdout.txt";
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return game;
        const pid_t child = ::fork();
        if (child == 0) {
            const int out = ::open(game.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(pipeEnds[1], STDERR_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            if (uid >= 0 && (::setgid(static_cast<gid_t>(uid)) != 0 || ::setuid(static_cast<uid_t>(uid)) != 0)) ::_exit(126);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        game.pid = child;
        game.errorsPipe = pipeEnds[0];
        return game;
    }

    // Reads its standard error until `text` shows there; false when it ended first.
    bool WaitFor(const std::string& text) {
        char buffer[4096];
        while (outcome.errors.find(text) == std::string::npos) {
            const ssize_t got = ::read(errorsPipe, buffer, sizeof buffer);
            if (got <= 0) return false;
            outcome.errors.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }
    void Kill() const { ::kill(pid, SIGKILL); }
    // Waits for the end.
    Outcome Finish() {
        char buffer[4096];
        for (ssize_t got; (got = ::read(errorsPipe, buffer, sizeof buffer)) > 0;) outcome.errors.append(buffer, static_cast<size_t>(got));
        ::close(errorsPipe);
        std::ifstream output(outputFile);
        outcome.output.assign(std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>());
        int status = 0;
        ::waitpid(pid, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    pid_t pid = -1;

private:
    int errorsPipe = -1;
    std::unique_ptr<enginetest::TempFolder> outputFolder;
    std::string outputFile;
    Outcome outcome;
};

inline Outcome RunGame(std::vector<std::string> args, int uid = -1) {
    return GameProcess::Start(std::move(args), uid).Finish();
}

}  // namespace e2e
