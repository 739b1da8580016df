/*
 * Copies level files into the project's resource folder and deletes that folder again. Both
 * operations build the target through ResourceFolder, so the delete covers the tree the copies go
 * to. Failures come back as false with a message in error, which is left untouched on success.
 */
#include "editor/LevelFileResources.h"

#include <filesystem>
#include <system_error>

#include "editor/LevelFileNames.h"
#include "engine/platform/Files.h"
#include "foundation/Debug.h"

std::string LevelFileResources::ResourceFolder(const std::string& projectFolder) {
    return engine::Files::JoinPath(projectFolder, "Resources/LevelData");
}

bool LevelFileResources::CopyToResources(const std::string& dataFolder, const std::string& projectFolder,
                                         const std::string& fileName, const std::string& subFolderName,
                                         std::string& error) {
    // The names are checked before any path is joined. Only the sub-folder may be empty, which
    // means the level folder itself.
    if (!LevelFileNames::IsPlainName(fileName) || !LevelFileNames::IsPlainName(subFolderName, true)) {
        error = "\"" + fileName + "\" in \"" + subFolderName + "\" is not a plain file and folder name";
        return false;
    }
    using engine::Files;
    const std::string source =
        Files::JoinPath(Files::JoinPath(Files::JoinPath(dataFolder, "LevelData"), subFolderName), fileName);
    const std::string folder = Files::JoinPath(ResourceFolder(projectFolder), subFolderName);
    if (!Files::IsFile(source)) {
        error = "no file " + source;
        return false;
    }
    if (!Files::IsDirectory(folder)) {
        Debug::Log("Create Directory : " + folder);
        if (!Files::CreateDirectories(folder)) {
            error = "could not create " + folder;
            return false;
        }
    }
    if (!Files::Copy(source, Files::JoinPath(folder, fileName))) {
        error = "could not copy " + source + " to " + folder;
        return false;
    }
    return true;
}

bool LevelFileResources::ClearResources(const std::string& projectFolder, std::string& error) {
    if (projectFolder.empty()) {
        error = "no project folder";
        return false;
    }
    std::error_code code;
    // The error_code overload reports instead of throwing, and a folder that does not exist is no
    // error, so clearing twice succeeds both times.
    std::filesystem::remove_all(ResourceFolder(projectFolder), code);
    if (code) {
        error = "could not delete " + ResourceFolder(projectFolder) + ": " + code.message();
        return false;
    }
    return true;
}
