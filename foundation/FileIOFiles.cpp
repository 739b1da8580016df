// Reading, writing and deleting the store's files in their three places.
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/Debug.h"
#include "foundation/FileIO.h"

namespace {

// Moves whole texts between the store's three places and memory. Load, save and delete first turn
// the caller's path into a StoreFile through Place, which may refuse it and give the reason.
// SaveFile enciphers before it writes, and LoadFile reads back through ReadStored, which
// deciphers. LoadFile can also create a missing file from a resource by calling SaveFile, then
// reads it in a second round. Resource files skip the cipher in both directions.
std::string_view PlaceLabel(FILEIO_PATH place) {
    return place == FILEIO_PATH::PERSISTENT_DATAPATH ? "[persistentDataPath]" : "[StreamingAssets]";
}

}  // namespace

FileIO::StoredText FileIO::ReadStored(const std::string& fullPath, bool decipher) {
    std::optional<std::string> text = engine::Files::ReadAllText(fullPath);
    if (!text) {
        StoredText missing;
        missing.error = "the file could not be read";
        return missing;
    }
    // A blank file counts as a good, empty text and is not passed to Decrypt. The empty file that
    // LoadFile may create is read back this way.
    if (IsNullOrWhiteSpace(*text)) {
        StoredText blank;
        blank.ok = true;
        blank.text = std::move(*text);
        return blank;
    }
    return Decrypt(*text, decipher);
}

// Sets wholeString only on success; after false the caller's text is unchanged. An empty file is
// still a success, with a warning in the log.
bool FileIO::LoadFile(std::string& wholeString, std::string_view sourcePath, std::string_view referencePath,
                      FILEIO_PATH pathFlag) {
    if (IsNullOrWhiteSpace(sourcePath)) {
        Debug::LogWarning("sourcePath is empty (" + std::string(sourcePath) + ")");
        return false;
    }
    std::string error;
    std::optional<StoreFile> file = Place(sourcePath, pathFlag, error);
    std::string text;
    if (file && pathFlag == FILEIO_PATH::RESOURCES) {
        Debug::Log("[Resources]" + file->path);
        // A resource that is not found becomes an empty text, and error stays empty, so the load
        // still returns true.
        text = ReadFromResources(file->path).value_or(std::string());
    } else if (file) {
        const bool persistent = pathFlag == FILEIO_PATH::PERSISTENT_DATAPATH;
        // At most two rounds: read, or create the missing file (or restore it from its backup) and read again.
        bool read = false;
        // With a missing file, round 0 creates it and round 1 reads it. Once error is set the loop
        // ends, so a failed creation is not tried again.
        for (int round = 0; round < 2 && !read && error.empty(); ++round) {
            if (!persistent) Debug::Log("[StreamingAssets]" + file->path);
            if (engine::Files::IsFile(file->fullPath)) {
                StoredText stored = ReadStored(file->fullPath, persistent || useEncrypt);
                if (stored.ok) {
                    text = std::move(stored.text);
                    read = true;
                } else if (round > 0 || !persistent || !RestoreFromBackup(*file)) {
                    error = stored.error;
                }
            } else if (round > 0) {
                error = "the file could not be created";
            } else if (IsNullOrWhiteSpace(referencePath)) {
                if (persistent) {
                    Debug::LogWarning("sourcePath == NULL && referencePath == NULL");
                    error = "there is no such file and no text to create it from";
                } else {
                    Debug::Log("Create Empty : [StreamingAssets]" + file->path);
                    // The folder is not made: a shipped file of its own is expected where its folder is.
                    if (!engine::Files::WriteAllText(file->fullPath, "")) error = "the file could not be created";
                }
            } else {
                Debug::Log("Create File : " + std::string(PlaceLabel(pathFlag)) + file->path);
                std::string reference = ReadFromResources(referencePath).value_or(std::string());
                // file->path is already in normal form, and passing it through Place again inside
                // SaveFile gives the same path: "/a/b.txt" stays "/a/b.txt".
                if (!SaveFile(reference, file->path, pathFlag)) error = "the file could not be created";
            }
        }
    }
    if (!file || !error.empty()) {
        Debug::LogError("Error : " + (file ? file->path : std::string(sourcePath)) + " : " + error);
        return false;
    }
    if (IsNullOrWhiteSpace(text)) Debug::LogWarning("The File is Empty : " + file->fullPath);
    wholeString = std::move(text);
    return true;
}

bool FileIO::SaveFile(std::string_view wholeString, std::string_view targetPath, FILEIO_PATH pathFlag) {
    if (IsNullOrWhiteSpace(targetPath)) {
        Debug::LogWarning("targetPath is empty (" + std::string(targetPath) + ")");
        return false;
    }
    std::string error;
    std::optional<StoreFile> file = Place(targetPath, pathFlag, error);
    if (file) {
        // Starts as the plain text, which is what a resource file gets; for the other places
        // Encrypt is handed this string to fill.
        std::string stored(wholeString);
        bool ready = true;
        if (pathFlag == FILEIO_PATH::RESOURCES) {
            Debug::Log("[Resources] " + file->path);
        } else {
            // A text that cannot be enciphered is not stored at all, never in the clear in its place.
            ready = Encrypt(wholeString, pathFlag == FILEIO_PATH::PERSISTENT_DATAPATH, stored, error);
        }
        if (ready) {
            // Comes after the cipher step, so a text that could not be enciphered leaves no new
            // folder behind.
            MakeFolderOf(file->fullPath);
            if (engine::Files::WriteAllText(file->fullPath, stored)) {
                Debug::Log("Finished : " + file->fullPath);
                return true;
            }
            error = "the file could not be written";
        }
    }
    Debug::LogError("Error : " + (file ? file->path : std::string(targetPath)) + " : " + error);
    return false;
}

// A file that does not exist is no error and logs nothing. A refused path or a failed delete shows
// only in the log, as nothing is returned.
void FileIO::DeleteFile(std::string_view targetPath, FILEIO_PATH pathFlag) {
    std::string error;
    std::optional<StoreFile> file = Place(targetPath, pathFlag, error);
    if (file && engine::Files::IsFile(file->fullPath)) {
        if (engine::Files::Delete(file->fullPath)) {
            Debug::Log("Deleted : " + file->path);
            return;
        }
        error = "the file could not be deleted";
    }
    if (!error.empty()) Debug::LogError("Error : " + (file ? file->path : std::string(targetPath)) + " : " + error);
}

std::optional<std::string> FileIO::ReadFromResources(std::string_view referencePath) {
    std::string path(referencePath);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    // Takes off one known extension at most, so a caller may name the resource with or without it.
    // If ".txt" is supported, "\Data\a.txt" becomes "Data/a", and the search below tries each
    // extension on that.
    for (std::string_view extension : SupportExtensions) {
        if (path.ends_with(extension)) {
            path.resize(path.size() - extension.size());
            break;
        }
    }
    // A text resource is named without its extension; the file may carry any of the supported ones.
    std::string error;
    // Runs one step past the list on purpose: the last round tries the bare name. When several
    // files share a name, the order of SupportExtensions decides which is read.
    for (size_t i = 0; i <= SupportExtensions.size(); ++i) {
        std::string name = path + std::string(i < SupportExtensions.size() ? SupportExtensions[i] : "");
        std::optional<StoreFile> file = Place(name, FILEIO_PATH::RESOURCES, error);
        if (!file) break;
        if (!engine::Files::IsFile(file->fullPath)) continue;
        std::optional<std::string> text = engine::Files::ReadAllText(file->fullPath);
        if (!text) {
            error = "the resource could not be read";
            // A file that exists but cannot be read ends the search, so another extension does not
            // quietly take its place.
            break;
        }
        if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);  // a byte-order mark is no part of the text
        engine::Log::Info("[FileIO] ReadFromResources : Success : " + path);
        return text;
    }
    engine::Log::Error("[FileIO] ReadFromResources : Fail : " + (error.empty() ? "no text resource " + path : error));
    return std::nullopt;
}
