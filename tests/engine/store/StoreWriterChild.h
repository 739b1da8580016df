#pragma once
// A child process that opens the file store and writes a burst, telling the parent over a pipe after each
// write that the store has committed it. It never closes the store (it ends with _exit or is killed), so
// what it leaves on disk is what a crashed game would leave.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"

namespace enginetest {

// Write n of a burst: even acknowledgements (2n) are "Burst_<n>" = n, odd ones (2n + 1) "Last" = "<n>".
inline std::string BurstKey(int n) { return "Burst_" + std::to_string(n); }

struct StoreWriterChild {
    pid_t pid = -1;
    int acks = -1;  // read end of the acknowledgement pipe

    static StoreWriterChild Start(const std::string& path, int first, int count) {
        int fds[2];
        if (::pipe(fds) != 0) return {};
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            auto store = engine::MakeFilePrefStore(path);
            for (int n = first; n < first + count; ++n) {
                store->SetInt(BurstKey(n), n);
                Acknowledge(fds[1], 2 * n);
                store->SetString("Last", std::to_string(n));
                Acknowledge(fds[1], 2 * n + 1);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            return {};
        }
        return {pid, fds[0]};
    }

    // Blocks until `count` more acknowledgements arrived or the child is gone; false at the end of the pipe.
    bool Read(std::vector<int32_t>& into, size_t count) const {
        while (count-- > 0) {
            int32_t ack;
            if (!ReadOne(ack)) return false;
            into.push_back(ack);
        }
        return true;
    }

    // Everything the child sent before it ended, then reaps it.
    void Finish(std::vector<int32_t>& into, bool kill) {
        if (kill) ::kill(pid, SIGKILL);
        int32_t ack;
        while (ReadOne(ack)) into.push_back(ack);
        ::close(acks);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }

private:
    static void Acknowledge(int fd, int32_t ack) {
        if (::write(fd, &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) ::_exit(3);
    }
    bool ReadOne(int32_t& ack) const {
        size_t got = 0;
        auto* bytes = reinterpret_cast<char*>(&ack);
        while (got < sizeof ack) {
            ssize_t n = ::read(acks, bytes + got, sizeof ack - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            got += static_cast<size_t>(n);
        }
        return true;
    }
};

}  // namespace enginetest
