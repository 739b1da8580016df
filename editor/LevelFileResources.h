#pragma once
// The resource copies of the level files: the authoring project keeps its levels in the shipped-data
// folder, where the editor saves them; the shipped game reads them from the project's resource folder.
#include <string>

class LevelFileResources final {
public:
    LevelFileResources() = delete;

    // Copies `dataFolder`/LevelData[/`subFolderName`]/`fileName` to
    // `projectFolder`/Resources/LevelData[/`subFolderName`]/`fileName`, creating the folder when it is
    // missing and replacing an older copy whole. Names must be plain names (no separators, no "..").
    static bool CopyToResources(const std::string& dataFolder, const std::string& projectFolder,
                                const std::string& fileName, const std::string& subFolderName, std::string& error);
    // Deletes `projectFolder`/Resources/LevelData with everything in it.
    static bool ClearResources(const std::string& projectFolder, std::string& error);

    static std::string ResourceFolder(const std::string& projectFolder);
};
