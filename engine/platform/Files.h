#pragma once
// Whole-file helpers for saves, caches and assets. Nothing here throws: each answer is a bool or an
// optional. Writes are atomic (a temporary file in the same folder, flushed to disk, then renamed over the
// target), so a save that fails half-way leaves the previous file whole instead of a torn one. Reads and
// writes deal in regular files only: a device, a FIFO, a socket or a symbolic link at a path is neither read
// (a FIFO would block the game) nor replaced by a write (which would turn /dev/full into a picture file or
// swap a link for a copy); a refused write is logged with what stands there.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static bool Exists(const std::string& path);       // a file or folder is there (links followed)
    static bool IsDirectory(const std::string& path);
    static bool IsFile(const std::string& path);       // a regular file (links followed)
    static std::optional<uint64_t> Size(const std::string& path);  // of a regular file

    static constexpr uint64_t kNoSizeLimit = UINT64_MAX;
    // Nothing when the file is missing, is not a regular file, cannot be read or holds more than `maxBytes`.
    static std::optional<std::string> ReadAllText(const std::string& path, uint64_t maxBytes = kNoSizeLimit);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path, uint64_t maxBytes = kNoSizeLimit);

    // What stands at `path` when it is neither missing nor a regular file ("a FIFO", "a symbolic link",
    // "a character device", ...); empty otherwise. A write refuses such a target. Links are not followed.
    static std::string OtherThanAFile(const std::string& path);

    // The folder must exist; the old file, if any, keeps its permissions. False (and an error logged) when
    // something other than a regular file stands at the path.
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
    // Copies a regular file; the target is replaced atomically like a write.
    static bool Copy(const std::string& from, const std::string& to);
    // Copies a regular file only where nothing stands yet, and never replaces what another writer put there in
    // the meantime: the copy is whole or not there. False when nothing was copied.
    static bool CopyIfMissing(const std::string& from, const std::string& to);
    // Removes the temporary files that a write cut short (the game closed, the machine went down) left in the
    // folder: those of processes that no longer run. Returns how many went.
    static int RemoveLeftOverTemporaries(const std::string& folder);

    // Makes the folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectories(const std::string& path);
    // Names (not paths) of the regular files directly in the folder, sorted; empty when there is none.
    static std::vector<std::string> ListFiles(const std::string& folder);
    // Removes a file or an empty folder; true when nothing is left at the path (also when nothing was).
    static bool Delete(const std::string& path);

    // "a" + "b" -> "a/b", with one separator between them; a leading separator on `b` does not reset
    // the path to the root, so a joined name always stays below `a`.
    static std::string JoinPath(std::string_view a, std::string_view b);
    // The folder part of a path ("a/b/c.txt" -> "a/b", "c.txt" -> "").
    static std::string ParentPath(std::string_view path);

    // A name taken from data or from a caller (a level name, a table's folder) may not climb out of the
    // folder it is read below: true when one of its parts, split at '/' or '\\', is "..".
    static bool HasParentPart(std::string_view path);
    // A relative path that stays below its folder: not rooted, no ".." part, no NUL cutting it short.
    static bool StaysInside(std::string_view relativePath);
};

}  // namespace engine
