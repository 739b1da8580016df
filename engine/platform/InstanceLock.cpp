#include "engine/platform/InstanceLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/Files.h"

namespace engine {

InstanceLock InstanceLock::Take(const std::string& folder, const std::string& name) {
    InstanceLock lock;
    const std::string path = Files::JoinPath(folder, name);
    // Read-write so that the holder can leave its process id; a read-only folder that already holds the
    // file can still be locked through a read-only descriptor.
    lock.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock.fd < 0) {
        const int cannotMake = errno;
        lock.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (lock.fd < 0) {
            lock.why = path + ": " + std::strerror(errno == ENOENT ? cannotMake : errno);
            return lock;
        }
    }
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            lock.result = Outcome::HeldByAnother;
            char text[32] = {};
            if (::pread(lock.fd, text, sizeof text - 1, 0) > 0) lock.holderPid = std::atoi(text);
        } else {
            lock.why = path + ": " + std::strerror(error);
        }
        ::close(lock.fd);
        lock.fd = -1;
        return lock;
    }
    lock.result = Outcome::Taken;
    // The holder's number is only for the message of a second start: the lock holds without it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(lock.fd, 0) != 0 || ::pwrite(lock.fd, pid.data(), pid.size(), 0) < 0) lock.holderPid = 0;
    return lock;
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd(other.fd), result(other.result), holderPid(other.holderPid), why(std::move(other.why)) {
    other.fd = -1;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
