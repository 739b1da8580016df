/*
 * Keeps one section/key text in `reg` and passes it to the FileIO functions, which do the lookups,
 * the edits and the file access. Loading fills `reg`, edits change it in memory alone, and saving
 * writes it out, so an edit that is never saved is lost with the object. The existence and count
 * queries work on the same text and therefore see unsaved edits.
 */
#include "foundation/Registry.h"

Registry::Registry(std::string_view sourcePath, std::string_view referencePath, FILEIO_PATH pathFlag) {
    // A blank path touches no file and leaves `reg` empty, which gives a registry that lives in
    // memory alone.
    if (FileIO::IsNullOrWhiteSpace(sourcePath)) return;
    // The load results are dropped here. A caller that must know whether the file was read can
    // default-construct the registry and call a Load function, which returns the result.
    switch (pathFlag) {
        case FILEIO_PATH::PERSISTENT_DATAPATH: LoadFileInPersistentDataPath(sourcePath, referencePath); break;
        case FILEIO_PATH::STREAMING_ASSETS: LoadFileInStreamingAssets(sourcePath, referencePath); break;
        // `referencePath` is ignored in this case, because the resource loader takes no template.
        case FILEIO_PATH::RESOURCES: LoadFileInResources(sourcePath); break;
    }
}

bool Registry::LoadFileInPersistentDataPath(std::string_view sourcePath, std::string_view referencePath) {
    return FileIO::LoadFile(reg, sourcePath, referencePath, FILEIO_PATH::PERSISTENT_DATAPATH);
}

bool Registry::LoadFileInStreamingAssets(std::string_view sourcePath, std::string_view referencePath) {
    return FileIO::LoadFile(reg, sourcePath, referencePath, FILEIO_PATH::STREAMING_ASSETS);
}

bool Registry::LoadFileInResources(std::string_view sourcePath) {
    return FileIO::LoadFile(reg, sourcePath, {}, FILEIO_PATH::RESOURCES);
}

bool Registry::SaveFile(std::string_view targetPath, FILEIO_PATH pathFlag) const {
    return FileIO::SaveFile(reg, targetPath, pathFlag);
}

bool Registry::SaveFileInPersistentDataPath(std::string_view targetPath) const {
    return SaveFile(targetPath, FILEIO_PATH::PERSISTENT_DATAPATH);
}

bool Registry::SaveFileInStreamingAssets(std::string_view targetPath) const {
    return SaveFile(targetPath, FILEIO_PATH::STREAMING_ASSETS);
}

bool Registry::SaveFileInResources(std::string_view targetPath) const {
    return SaveFile(targetPath, FILEIO_PATH::RESOURCES);
}

// `reg` is not passed on, so unsaved edits play no part in the backup.
bool Registry::BackupFIle(std::string_view sourcePath) const { return FileIO::BackupFile(sourcePath); }

void Registry::SetValue(const TextForm& thisSection, const TextForm& thisKey, const TextForm& newValue) {
    FileIO::SetValue(reg, thisSection, thisKey, newValue);
}

void Registry::AddSection(const TextForm& thisSection) { FileIO::AddSection(reg, thisSection); }

void Registry::DelSection(const TextForm& thisSection, bool deletekeyValueOnly) {
    FileIO::DelSection(reg, thisSection, deletekeyValueOnly);
}

void Registry::AddKeyValue(const TextForm& thisSection, const TextForm& thisKey, const TextForm& newValue) {
    FileIO::AddKeyValue(reg, thisSection, thisKey, newValue);
}

void Registry::DelKeyValue(const TextForm& thisSection, const TextForm& thisKey) {
    FileIO::DelKeyValue(reg, thisSection, thisKey);
}

bool Registry::SectionIsExist(const TextForm& thisSection) const { return FileIO::SectionIsExist(reg, thisSection); }

bool Registry::KeyIsExist(const TextForm& thisSection, const TextForm& thisKey) const {
    return FileIO::KeyIsExist(reg, thisSection, thisKey);
}

int Registry::GetCountKeyValuePair(const TextForm& thisSection) const {
    return FileIO::GetCountKeyValuePair(reg, thisSection);
}
