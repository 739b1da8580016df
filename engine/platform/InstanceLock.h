#pragma once
// The game runs once per data folder: two runs on one folder would each write the same save, and each
// would wait on the other's lock at every write. The lock is an advisory lock on a file in the folder,
// which the system lets go of when the process ends in any way, so a killed game never keeps the next
// start out. The file stays in the folder between runs; only the lock on it says that a game runs. Each
// store of the folder has a lock of its own (the game's, the level editor's).
#include <string>

namespace engine {

class InstanceLock {
public:
    enum class Outcome {
        Taken,          // this run is the one on the folder
        HeldByAnother,  // another run holds the folder
        Unavailable,    // the lock file can be neither made nor opened (a read-only folder): nothing to lock
    };
    // Takes the lock `name` in `folder` without waiting.
    static InstanceLock Take(const std::string& folder, const std::string& name);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

    Outcome outcome() const { return result; }
    // For HeldByAnother: the process id the holder wrote into the file, 0 when it could not be read.
    int holder() const { return holderPid; }
    // Why the lock is Unavailable.
    const std::string& reason() const { return why; }

private:
    InstanceLock() = default;

    int fd = -1;
    Outcome result = Outcome::Unavailable;
    int holderPid = 0;
    std::string why;
};

}  // namespace engine
