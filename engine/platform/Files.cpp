/*
 * Reads, writes, copies and lists files, and handles paths as text. All writing goes through
 * WriteAtomically, which fills a temporary file in the target's folder and puts it in place only
 * when it is complete, so a reader sees the old content or the new, never a part. Temporaries
 * carry their writer's process id, by which RemoveLeftOverTemporaries finds those a dead process
 * left behind. Failures come back as false, an empty optional or an empty result, not as
 * exceptions from the file system calls.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the other
// 6. A signal that interrupts the call is no failure, and it is tried again.
bool WriteFully(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Reads the whole file behind `fd`, calling `sink` with each chunk; false on a read error or when `sink`
// refuses a chunk.
bool ReadFully(int fd, const std::function<bool(const uint8_t*, size_t)>& sink) {
    // The buffer is reused for each chunk, so a sink must use or copy the bytes before it returns.
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        if (!sink(buffer, static_cast<size_t>(got))) return false;
    }
}

// Owns one descriptor and closes it once. It also accepts the -1 of a failed open, which valid()
// then reports.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd(fd) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd; }
    bool valid() const { return fd >= 0; }
    bool Close() {
        if (fd < 0) return true;
        int rc = ::close(fd);
        // Cleared even when close fails: the number may already belong to another file, which a
        // second close would hit.
        fd = -1;
        return rc == 0;
    }

private:
    int fd;
};

// A name in the target's folder that no other writer uses: hidden, with the process id and a counter.
std::string TemporaryNameFor(const std::string& path) {
    // Atomic, so that threads writing the same path get different names. With process 4321 and the
    // counter at 2, "/data/save.json" gives "/data/.save.json.tmp-4321-2".
    static std::atomic<unsigned> counter{0};
    std::string folder = Files::ParentPath(path);
    std::string name = fs::path(path).filename().string();
    std::string temp = "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return folder.empty() ? temp : Files::JoinPath(folder, temp);
}

// Flushing a file does not flush its entry in the folder; that takes an fsync of the folder
// itself.
void SyncFolderOf(const std::string& path) {
    std::string folder = Files::ParentPath(path);
    FileHandle dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename is already done; a folder that cannot be flushed only weakens the power-loss guarantee.
    if (dir.valid()) ::fsync(dir.get());
}

// Writes a new file beside `path` with `fill`, flushes it and renames it over `path` (or, with `replace`
// false, links it in only where nothing stands). On any failure the temporary file is removed and `path` is
// left as it was.
bool WriteAtomically(const std::string& path, const std::function<bool(int)>& fill, bool replace = true) {
    if (path.empty()) return false;
    // Without this check the rename would replace a symbolic link by a plain file instead of
    // writing to what it points at.
    if (const std::string other = Files::OtherThanAFile(path); !other.empty()) {
        Log::Error("Files: \"" + path + "\" is " + other + ", not a regular file; it was not written over");
        return false;
    }
    mode_t mode = 0666;  // narrowed by the umask, as for any new file
    struct stat old {};
    bool keepMode = ::lstat(path.c_str(), &old) == 0;
    std::string temp;
    int fd = -1;
    // O_EXCL refuses a name that already exists, perhaps one left by an earlier process with the
    // same id. Only that case tries again, with the next counter value; other errors end the write
    // at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporaryNameFor(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    FileHandle file(fd);
    // fchmod gives the new file the old one's permission bits, which the umask could have narrowed
    // at open. The fsync must come before the rename, or a power loss could leave `path` naming a
    // file whose data never reached the disk.
    bool ok = (!keepMode || ::fchmod(fd, old.st_mode & 07777) == 0) && fill(fd) && ::fsync(fd) == 0;
    // Close stands first so that it runs even when `ok` is already false; an error it reports
    // counts as a failed write.
    ok = file.Close() && ok;
    if (ok && replace && ::rename(temp.c_str(), path.c_str()) == 0) {
        SyncFolderOf(path);
        return true;
    }
    // link fails if the name is taken, so a file that another process creates at the last moment
    // is not overwritten. Afterwards the file has two names, and the temporary one is removed.
    if (ok && !replace && ::link(temp.c_str(), path.c_str()) == 0) {
        ::unlink(temp.c_str());
        SyncFolderOf(path);
        return true;
    }
    ::unlink(temp.c_str());
    return false;
}

// The process id in a temporary name of TemporaryNameFor, or 0 when the name is none.
pid_t TemporaryOwner(const std::string& name) {
    // The last mark counts, as the file's own name may contain ".tmp-". In ".save.json.tmp-4321-2"
    // the mark is at 10, the digits start at 15 and the dash at 19 ends them, giving 4321.
    const size_t mark = name.rfind(".tmp-");
    if (name.empty() || name[0] != '.' || mark == std::string::npos) return 0;
    const size_t dash = name.find('-', mark + 5);
    if (dash == std::string::npos || dash == mark + 5) return 0;
    pid_t pid = 0;
    for (size_t i = mark + 5; i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 1000000000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    // Follows symbolic links, so a link whose target is missing counts as absent.
    return !path.empty() && fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool Files::IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<uint64_t> Files::Size(const std::string& path) {
    std::error_code ec;
    if (!IsFile(path)) return std::nullopt;
    uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return static_cast<uint64_t>(size);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path, uint64_t maxBytes) {
    // Opened without blocking, so that a FIFO at the path is refused below instead of waiting for a writer.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) return std::nullopt;
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the very one that is read.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (info.st_size > 0 && static_cast<uint64_t>(info.st_size) > maxBytes) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    // The size is checked again while reading: a file may grow after the look at its size.
    bool ok = ReadFully(file.get(), [&](const uint8_t* data, size_t size) {
        // `bytes` never grows past `maxBytes`, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, a chunk of 10 is taken and one of 11 refused.
        if (size > maxBytes - bytes.size()) return false;
        bytes.insert(bytes.end(), data, data + size);
        return true;
    });
    if (!ok) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::ReadAllText(const std::string& path, uint64_t maxBytes) {
    auto bytes = ReadAllBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string Files::OtherThanAFile(const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself instead of following it. A missing path gives the empty answer
    // too, so that new files can be written.
    if (path.empty() || ::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISLNK(info.st_mode)) return "a symbolic link";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    if (S_ISCHR(info.st_mode)) return "a character device";
    if (S_ISBLK(info.st_mode)) return "a block device";
    return "neither a file nor a folder";
}

bool Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return WriteAtomically(path, [&](int fd) { return WriteFully(fd, bytes.data(), bytes.size()); });
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, [&](int fd) { return WriteFully(fd, text.data(), text.size()); });
}

bool Files::Copy(const std::string& from, const std::string& to) {
    if (!IsFile(from)) return false;
    FileHandle source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.valid()) return false;
    // The copy streams chunk by chunk, so a large file is never held in memory, and a read error
    // half way leaves the old target as it was.
    return WriteAtomically(to, [&](int fd) {
        return ReadFully(source.get(), [fd](const uint8_t* data, size_t size) { return WriteFully(fd, data, size); });
    });
}

bool Files::CopyIfMissing(const std::string& from, const std::string& to) {
    // False also means that something already stands at `to`. The last test catches a link with a
    // missing target, which Exists does not see. These are early answers; the link step in
    // WriteAtomically decides if a file appears meanwhile.
    if (!IsFile(from) || Exists(to) || !OtherThanAFile(to).empty()) return false;
    FileHandle source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.valid()) return false;
    return WriteAtomically(
        to,
        [&](int fd) {
            return ReadFully(source.get(), [fd](const uint8_t* data, size_t size) { return WriteFully(fd, data, size); });
        },
        false);
}

int Files::RemoveLeftOverTemporaries(const std::string& folder) {
    int removed = 0;
    for (const std::string& name : ListFiles(folder)) {
        const pid_t owner = TemporaryOwner(name);
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves that
        // it is gone; a refusal for lack of rights means it lives under another user, so its file
        // stays. Our own id is skipped because another thread may be in the middle of writing.
        if (owner == 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        if (::unlink(JoinPath(folder, name).c_str()) == 0) ++removed;
    }
    return removed;
}

bool Files::CreateDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // The answer comes from looking at the result, so a folder that already existed counts as
    // success.
    return IsDirectory(path);
}

// Gives bare names from this folder only, without descending. A folder that cannot be opened gives
// an empty list, and an error on the way keeps the names found so far. Links to regular files are
// included.
std::vector<std::string> Files::ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    // The system returns entries in no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::Delete(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::remove(path, ec);
    std::error_code statusError;
    // Judged by what is left: a path that was already missing counts as deleted, while a folder
    // with content remains and gives false. The link itself is examined, so a dangling one still
    // there is noticed.
    return !fs::exists(fs::symlink_status(path, statusError));
}

// Exactly one slash joins the two: "a//" and "/b" give "a/b". A `b` with a leading slash therefore
// lands under `a` and does not replace it, and a lone "/" in `a` is kept, so "/" and "x" give
// "/x".
std::string Files::JoinPath(std::string_view a, std::string_view b) {
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    while (a.size() > 1 && a.back() == '/') a.remove_suffix(1);
    if (b.empty()) return std::string(a);
    if (a.empty()) return std::string(b);
    std::string joined(a);
    if (joined.back() != '/') joined += '/';
    joined += b;
    return joined;
}

// "a/b/" gives "a", "/a" gives "/", and a bare "a" gives an empty text, which callers here take as
// the current folder.
std::string Files::ParentPath(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

// Compares whole parts, so "a/../b" is caught and "a..b" is not. A backslash also separates parts.
bool Files::HasParentPart(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool Files::StaysInside(std::string_view relativePath) {
    if (!relativePath.empty() && (relativePath.front() == '/' || relativePath.front() == '\\')) return false;
    // A path handed on as a C string would end at the NUL, so the name opened would differ from
    // the one checked here.
    if (relativePath.find('\0') != std::string_view::npos) return false;
    // This judges the text alone; the file system is not asked, so symbolic links along the path
    // are not resolved.
    return !HasParentPart(relativePath);
}

}  // namespace engine
