#pragma once
// The game program itself as a child process, for what only a real start shows: a second start on one
// data folder, a kill, a save that the player cannot write, its command line.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace e2e {

struct GameProcess {
    pid_t pid = -1;
    int errors = -1;  // read end of its standard error

    // Starts `plimberry ARGS`; as the user `uid` when it is not -1 (the tests run as root).
    static GameProcess Start(std::vector<std::string> args, int uid = -1) {
        const std::string program = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/plimberry";
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int ends[2];
        if (::pipe(ends) != 0) return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(ends[1], STDERR_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
            if (uid >= 0 && (::setgid(static_cast<gid_t>(uid)) != 0 || ::setuid(static_cast<uid_t>(uid)) != 0)) ::_exit(126);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        return {child, ends[0]};
    }

    // Reads its standard error into `seen` until `text` shows there; false when it ended first.
    bool WaitFor(const std::string& text, std::string& seen) const {
        char buffer[4096];
        while (seen.find(text) == std::string::npos) {
            const ssize_t got = ::read(errors, buffer, sizeof buffer);
            if (got <= 0) return false;
            seen.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }
    // Waits for the end; its exit code (-1 when it was killed) and everything it wrote to standard error.
    int Finish(std::string& stderrText) {
        char buffer[4096];
        for (ssize_t got; (got = ::read(errors, buffer, sizeof buffer)) > 0;) stderrText.append(buffer, static_cast<size_t>(got));
        ::close(errors);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() { ::kill(pid, SIGKILL); }
};

struct GameRun {
    int exitCode = -1;
    std::string errors;
};

inline GameRun RunGame(const std::vector<std::string>& args, int uid = -1) {
    GameRun run;
    GameProcess game = GameProcess::Start(args, uid);
    run.exitCode = game.Finish(run.errors);
    return run;
}

}  // namespace e2e
