// Saves and caches are written whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Files;

// Each test gets its own object and so its own folder. The exact file lists compared below rely on
// that.
class FilesTest : public EngineTest {
protected:
    enginetest::TempFolder folder;
};

TEST_F(FilesTest, TextAndBytesRoundTrip) {
    // The zeros, the 0xFF and the line break would be lost or changed by code that treats the
    // bytes as text or stops at a zero.
    const std::vector<uint8_t> bytes = {0, 1, 0xFF, '\n', 0, 'x'};
    ASSERT_TRUE(Files::WriteAllBytes(folder / "image.bin", bytes));
    EXPECT_EQ(Files::ReadAllBytes(folder / "image.bin"), bytes);
    ASSERT_TRUE(Files::WriteAllText(folder / "empty.txt", ""));
    // An empty file gives an empty text, which differs from the nullopt a missing file gives.
    EXPECT_EQ(Files::ReadAllText(folder / "empty.txt"), "");
    EXPECT_EQ(Files::Size(folder / "image.bin"), 6u);
}

TEST_F(FilesTest, ReadingWhatIsNotAFileGivesNothing) {
    EXPECT_EQ(Files::ReadAllText(folder / "missing.txt"), std::nullopt);
    // Linux lets a folder be opened for reading, so a successful open alone does not show that the
    // path is a file.
    EXPECT_EQ(Files::ReadAllBytes(folder.path()), std::nullopt);
    EXPECT_EQ(Files::Size(folder.path()), std::nullopt);
}

TEST_F(FilesTest, ARewriteReplacesTheFileAndKeepsItsPermissions) {
    std::string path = folder / "save.json";
    // The first text is over 5000 characters and the second only 12, so a rewrite in place that
    // did not shorten the file would leave a visible tail.
    ASSERT_TRUE(Files::WriteAllText(path, "{\"level\": 1, \"long\": \"" + std::string(5000, 'a') + "\"}"));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(Files::WriteAllText(path, "{\"level\": 2}"));
    EXPECT_EQ(Files::ReadAllText(path), "{\"level\": 2}");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file-type bits of st_mode and leaves the permission bits. A replacement
    // made with default permissions would fail here.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // The list must hold this one name, so a temporary file left by the rewrite would show up.
    EXPECT_EQ(Files::ListFiles(folder.path()), std::vector<std::string>{"save.json"});
}

// A write that fails half-way (here: the file-size limit stops it after 64 KiB, as a full disk would).
TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    std::string path = folder / "cache.bin";
    ASSERT_TRUE(Files::WriteAllText(path, "old contents"));

    // The limit holds for the whole process, so the old one is kept and put back before anything
    // is checked.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write call fail with an error that Files can report.
    auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit goes down. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // One MiB is sixteen times the limit, so the write is sure to break off. The result is only
    // stored here, because a failed check would print while the limit still holds.
    bool written = Files::WriteAllBytes(path, std::vector<uint8_t>(1 << 20, 0xAB));
    // Source and target are the same file, so this also shows that copying a file onto itself does
    // not empty it.
    bool copied = Files::Copy(path, path);  // within the limit: the copy of a small file still works
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(copied);
    EXPECT_EQ(Files::ReadAllText(path), "old contents");
    EXPECT_EQ(Files::ListFiles(folder.path()), std::vector<std::string>{"cache.bin"});
}

TEST_F(FilesTest, WritesThatCannotLandFailCleanly) {
    ASSERT_TRUE(Files::CreateDirectories(folder / "a-folder"));
    EXPECT_FALSE(Files::WriteAllText(folder / "a-folder", "x"));        // a folder is in the way
    EXPECT_FALSE(Files::WriteAllText(folder / "missing/save.json", "x"));  // no such folder
    EXPECT_TRUE(Files::IsDirectory(folder / "a-folder"));
    // Folders are not listed, so the result is empty although a-folder exists. It also shows that
    // neither failed write left a file behind.
    EXPECT_EQ(Files::ListFiles(folder.path()), std::vector<std::string>{});
}

// What may stand at a path the game writes to (a screenshot, a save, a level file) besides a regular file.
// Each is left exactly as it was: replacing it would turn a device into a picture file, or a link into a copy.
struct NonFileCase {
    const char* name;
    const char* kind;  // as the refusal names it
    std::function<bool(const std::string& path, const std::string& folder)> make;
};

bool MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

TEST_F(FilesTest, AWriteLeavesWhatIsNotARegularFileAsItIsAndSaysWhatItIs) {
    const NonFileCase cases[] = {
        {"fifo", "a FIFO", [](const std::string& p, const std::string&) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"link to a file", "a symbolic link",
         [](const std::string& p, const std::string& f) {
             return Files::WriteAllText(f + "/target.txt", "kept") && ::symlink("target.txt", p.c_str()) == 0;
         }},
        {"dangling link", "a symbolic link", [](const std::string& p, const std::string&) { return ::symlink("nowhere", p.c_str()) == 0; }},
        {"socket", "a socket", [](const std::string& p, const std::string&) { return MakeSocket(p); }},
        {"folder", "a folder", [](const std::string& p, const std::string&) { return Files::CreateDirectories(p); }},
        // The kind that /dev/full is; only root may make one.
        {"character device", "a character device",
         [](const std::string& p, const std::string&) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0; }},
    };
    for (const NonFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder place;
        const std::string path = place / "shot.png";
        if (!c.make(path, place.path())) {
            ASSERT_EQ(std::string(c.name), "character device") << "could not make the " << c.name;
            continue;  // not root: no device to try
        }
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        EXPECT_EQ(Files::OtherThanAFile(path), c.kind);

        engine::Log::ClearEntries();
        EXPECT_FALSE(Files::WriteAllText(path, "picture"));
        EXPECT_FALSE(Files::WriteAllBytes(path, std::vector<uint8_t>{1, 2, 3}));
        EXPECT_FALSE(Files::Copy(place / "target.txt", path));

        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        if (Files::Exists(place / "target.txt")) {
            EXPECT_EQ(Files::ReadAllText(place / "target.txt"), "kept");
        }
        const auto& log = engine::Log::Entries();
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.back().text.find(path), std::string::npos) << log.back().text;
        EXPECT_NE(log.back().text.find(c.kind), std::string::npos) << log.back().text;
    }
}

TEST_F(FilesTest, ReadsTakeRegularFilesWithinTheirLimitOnly) {
    ASSERT_TRUE(Files::WriteAllText(folder / "level.csv", std::string(1000, 'a')));
    EXPECT_EQ(Files::ReadAllText(folder / "level.csv", 1000)->size(), 1000u);
    EXPECT_EQ(Files::ReadAllText(folder / "level.csv", 999), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(folder / "level.csv", 10), std::nullopt);
    // A FIFO with no writer would block the game for ever.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(Files::ReadAllText(folder / "pipe"), std::nullopt);
    EXPECT_EQ(Files::OtherThanAFile(folder / "level.csv"), "");
    EXPECT_EQ(Files::OtherThanAFile(folder / "missing"), "");
}

TEST_F(FilesTest, CopyReplacesTheTargetAndNeedsARealSource) {
    ASSERT_TRUE(Files::WriteAllText(folder / "seed.dat", std::string(200000, 's')));
    ASSERT_TRUE(Files::WriteAllText(folder / "cache.dat", "stale"));
    EXPECT_TRUE(Files::Copy(folder / "seed.dat", folder / "cache.dat"));
    EXPECT_EQ(Files::ReadAllText(folder / "cache.dat"), std::string(200000, 's'));
    EXPECT_FALSE(Files::Copy(folder / "missing.dat", folder / "cache.dat"));
    EXPECT_FALSE(Files::Copy(folder.path(), folder / "cache.dat"));
    // Both failed copies must leave the target as the good copy made it, still 200000 bytes long.
    EXPECT_EQ(Files::Size(folder / "cache.dat"), 200000u);
}

TEST_F(FilesTest, FoldersAreMadeListedAndDeleted) {
    // One call makes both levels, gallery and the cache folder in it. Repeating it counts as
    // success.
    ASSERT_TRUE(Files::CreateDirectories(folder / "gallery/cache"));
    ASSERT_TRUE(Files::CreateDirectories(folder / "gallery/cache"));  // already there
    // The names are written out of order so that the sorted list below proves something. The cache
    // folder beside them must not appear in it.
    for (const char* name : {"b.png", "a.png", "c.jpg"}) ASSERT_TRUE(Files::WriteAllText(folder / ("gallery/" + std::string(name)), name));
    EXPECT_EQ(Files::ListFiles(folder / "gallery"), (std::vector<std::string>{"a.png", "b.png", "c.jpg"}));
    EXPECT_TRUE(Files::ListFiles(folder / "nowhere").empty());

    EXPECT_FALSE(Files::Delete(folder / "gallery"));  // not empty: nothing is removed
    EXPECT_TRUE(Files::Delete(folder / "gallery/a.png"));
    EXPECT_FALSE(Files::Exists(folder / "gallery/a.png"));
    EXPECT_TRUE(Files::Delete(folder / "gallery/a.png"));  // already gone
    // A folder can be deleted once it is empty, unlike gallery above, which still holds files.
    EXPECT_TRUE(Files::Delete(folder / "gallery/cache"));
    EXPECT_EQ(Files::ListFiles(folder / "gallery"), (std::vector<std::string>{"b.png", "c.jpg"}));
}

using FilesPathTest = EngineTest;

TEST_F(FilesPathTest, JoinAndParent) {
    // Exactly one slash stands at the seam, however many the parts bring: "a//" and "//b/c" give
    // "a/b/c". An empty part adds no slash, and the root keeps its own.
    const struct { const char* a; const char* b; const char* joined; } joins[] = {
        {"data", "prefs.db", "data/prefs.db"}, {"data/", "prefs.db", "data/prefs.db"},
        {"data", "/prefs.db", "data/prefs.db"}, {"/", "etc", "/etc"}, {"", "prefs.db", "prefs.db"},
        {"data", "", "data"}, {"a//", "//b/c", "a/b/c"},
    };
    for (const auto& j : joins) EXPECT_EQ(Files::JoinPath(j.a, j.b), j.joined) << j.a << " + " << j.b;

    // A slash at the end is ignored, so "a/b/" has the parent "a". A bare name has an empty
    // parent, and the root is its own parent.
    const struct { const char* path; const char* parent; } parents[] = {
        {"a/b/c.txt", "a/b"}, {"c.txt", ""}, {"/c.txt", "/"}, {"a/b/", "a"}, {"/", "/"},
    };
    for (const auto& p : parents) EXPECT_EQ(Files::ParentPath(p.path), p.parent) << p.path;
}

}  // namespace
