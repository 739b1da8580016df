// Backups of the player's files, and their use when a file cannot be read.
#include <string>

#include "engine/platform/Files.h"
#include "foundation/Debug.h"
#include "foundation/FileIO.h"

namespace {

// "/save/data.txt" becomes "/bak/save/data.txt.bak". The path must already begin with "/", so
// callers pass the path of a placed file.
std::string BackupPathOf(const std::string& path) { return "/bak" + path + ".bak"; }

}  // namespace

bool FileIO::IsSound(const std::string& fullPath) {
    StoredText stored = ReadStored(fullPath, true);
    if (!stored.ok) return false;
    // Without recovery a readable file is sound enough; the check entry counts only when the
    // switch is on.
    if (!useRecoveryMode) return true;
    std::string value;
    return GetValue(stored.text, RecoveryModeCheck[0], RecoveryModeCheck[1], value) && value == RecoveryModeCheck[2];
}

// `swaps` serves only the failure line: 0 for a backup, 1 for a restore. `where` gives the log
// lines the prefix of the calling method.
bool FileIO::CopyOver(const StoreFile& source, const StoreFile& target, int swaps, const std::source_location& where) {
    std::string folder = engine::Files::ParentPath(target.fullPath);
    if (!engine::Files::IsDirectory(folder)) {
        Debug::LogAt(engine::LogLevel::Info, "Create Directory for Backup : " + target.path, where);
        engine::Files::CreateDirectories(folder);
    }
    // Success also requires that the target is there as a file after the copy.
    if (engine::Files::Copy(source.fullPath, target.fullPath) && engine::Files::IsFile(target.fullPath)) {
        Debug::LogAt(engine::LogLevel::Info, "Finished : " + source.path + " → " + target.path, where);
        return true;
    }
    Debug::LogAt(engine::LogLevel::Error, "Failed : " + std::to_string(swaps), where);
    return false;
}

bool FileIO::RestoreFromBackup(const StoreFile& file) {
    std::string why;
    std::optional<StoreFile> backup = Place(BackupPathOf(file.path), FILEIO_PATH::PERSISTENT_DATAPATH, why);
    // An unsound backup is refused before anything is written, so `file` stays as it was.
    if (!backup || !engine::Files::IsFile(backup->fullPath) || !IsSound(backup->fullPath)) return false;
    Debug::Log("Recovery Start : " + backup->path + " → " + file.path);
    return CopyOver(*backup, file, 1, std::source_location::current());
}

bool FileIO::BackupFile(std::string_view sourcePath) {
    if (IsNullOrWhiteSpace(sourcePath)) {
        Debug::LogWarning("sourcePath is empty (" + std::string(sourcePath) + ")");
        return false;
    }
    std::string why;
    std::optional<StoreFile> source = Place(sourcePath, FILEIO_PATH::PERSISTENT_DATAPATH, why);
    std::optional<StoreFile> target;
    if (source) {
        Debug::Log("Backup : " + source->path);
        // Built from the placed path, not from the raw argument, so that the backup name matches
        // the one RestoreFromBackup looks for.
        target = Place(BackupPathOf(source->path), FILEIO_PATH::PERSISTENT_DATAPATH, why);
    }
    if (!source || !target) {
        Debug::LogError("Failed : " + (source ? source->path : std::string(sourcePath)) + " : " + why);
        return false;
    }
    // With recovery on, a missing file does not end the call here but goes on to the soundness
    // check.
    if (!engine::Files::IsFile(source->fullPath) && !useRecoveryMode) {
        Debug::LogError("Failed : " + source->path + " : there is no such file");
        return false;
    }
    int swaps = 0;
    if (!IsSound(source->fullPath)) {
        // A file that cannot be read is never copied over its backup: the backup is what restores it.
        std::swap(source, target);
        // From here `source` is the backup and `target` the player's file, so the copy at the end
        // runs the other way.
        swaps = 1;
        Debug::Log("Recovery Start : " + source->path + " → " + target->path);
        // The backup must be sound itself before it may replace the player's file; otherwise both
        // stay untouched.
        if (!IsSound(source->fullPath)) {
            Debug::LogError("Failed : " + std::to_string(swaps));
            return false;
        }
    } else if (engine::Files::IsFile(target->fullPath) && !ReadStored(target->fullPath, true).ok) {
        // A backup this build cannot read was written under other keys: it may be the only copy of the
        // player's data that those keys can still open.
        Debug::LogError("Failed : " + std::to_string(swaps) + " : the backup cannot be read with this build's keys");
        return false;
    }
    // True means that either copy succeeded: file to backup, or backup to file after the swap. The
    // caller cannot tell the two apart from the result.
    return CopyOver(*source, *target, swaps, std::source_location::current());
}
