// Where the store's files lie, and the rule that a caller's path never leaves its place's folder.
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/FileIO.h"

namespace {

namespace fs = std::filesystem;

// "a\b//c.txt" -> "/a/b/c.txt": the store's form of a path relative to its place.
std::string Normalise(std::string_view path) {
    std::string out = "/";
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && out.back() == '/') continue;
        out += c;
    }
    return out;
}

bool ClimbsOut(std::string_view path) { return engine::Files::HasParentPart(path); }

// Empty when the place has no folder in this run (paths not set up): nothing is then read or written
// relative to wherever the program was started.
std::string PlaceFolder(FILEIO_PATH place) {
    if (engine::Application::persistentDataPath().empty() && place == FILEIO_PATH::PERSISTENT_DATAPATH) return {};
    switch (place) {
        case FILEIO_PATH::PERSISTENT_DATAPATH: return FileIO::Application().persistentDataPath;
        case FILEIO_PATH::STREAMING_ASSETS: return FileIO::Application().streamingAssetsPath;
        case FILEIO_PATH::RESOURCES: return engine::Application::resourcesPath();
    }
    return {};
}

// True when `full`, with its links followed as far as they exist, still lies inside `folder`.
bool ResolvesInside(const std::string& folder, const std::string& full) {
    std::error_code ec;
    fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    fs::path target = fs::weakly_canonical(full, ec);
    if (ec) return false;
    fs::path relative = target.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

FileIO::FilePath FileIO::Application() {
    // Read at every use: the composition root (or a test) may point the folders elsewhere.
    FilePath paths;
    paths.dataPath = engine::Files::ParentPath(engine::Application::resourcesPath());
    paths.persistentDataPath =
        engine::Files::JoinPath(engine::Application::persistentDataPath(), engine::Application::identifier());
    paths.streamingAssetsPath = engine::Application::streamingAssetsPath();
    return paths;
}

std::optional<FileIO::StoreFile> FileIO::Place(std::string_view path, FILEIO_PATH place, std::string& why) {
    StoreFile file{Normalise(path), {}};
    std::string folder = PlaceFolder(place);
    if (folder.empty()) {
        why = "no such place";
    } else if (file.path.find('\0') != std::string::npos) {
        why = "the path holds a NUL character";
    } else if (ClimbsOut(file.path)) {
        why = "the path climbs out of its folder";
    } else {
        file.fullPath = folder + file.path;
        if (ResolvesInside(folder, file.fullPath)) return file;
        why = "the path leads out of its folder";
    }
    return std::nullopt;
}

void FileIO::MakeFolderOf(const std::string& fullPath) {
    std::string folder = engine::Files::ParentPath(fullPath);
    if (engine::Files::IsDirectory(folder)) return;
    engine::Files::CreateDirectories(folder);
    engine::Log::Info("[FileIO] AnalyzeFolder : Create Directory : " + folder);
}

void FileIO::AnalyzeFolder(std::string_view targetPath, FILEIO_PATH pathflag) {
    std::string why;
    std::optional<StoreFile> file = Place(targetPath, pathflag, why);
    if (!file) {
        engine::Log::Error("[FileIO] AnalyzeFolder : Refused : " + std::string(targetPath) + " : " + why);
        return;
    }
    MakeFolderOf(file->fullPath);
}
