/*
 * Finds text assets and lists files below the resources folder, asking the file system anew at
 * each call. Every path goes through Refuse before it is joined to that folder, and LoadText and
 * CountInFolder get this check from the methods they build on. Failures come back as an error
 * text, false or an empty list.
 */
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// A path from the game's data (a level name, a folder of a table) stays below Resources/.
bool Refuse(const char* what, std::string_view path) {
    if (Files::StaysInside(path)) return false;
    Log::Warning(std::string("Resources.") + what + " refused a path outside Resources: \"" + std::string(path) + "\"");
    return true;
}

}  // namespace

TextAsset Resources::ReadText(const std::string& path) {
    TextAsset asset;
    // The empty path is tested first, so it is turned down without a warning in the log.
    if (path.empty() || Refuse("ReadText", path)) {
        asset.error = "not a path below Resources";
        return asset;
    }
    // The first name that exists decides, even if it then cannot be used: "a" tries a.csv, a.txt,
    // a.json and last "a" itself, which also serves paths that already carry their extension.
    for (const char* extension : {".csv", ".txt", ".json", ""}) {
        const std::string file = Files::JoinPath(Application::resourcesPath(), path + extension);
        if (!Files::Exists(file)) continue;
        asset.file = file;
        // The size is asked before reading so that a file too large gets its own message; the read
        // has the same limit in case the file grows in between.
        if (!Files::IsFile(file)) {
            asset.error = "not a regular file";
        } else if (const uint64_t size = Files::Size(file).value_or(0); size > kMaxTextBytes) {
            asset.error = "holds " + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxTextBytes) +
                          " a text asset may";
        } else if (auto text = Files::ReadAllText(file, kMaxTextBytes)) {
            asset.text = std::move(*text);
            // Spreadsheet programs write a byte-order mark; it is not part of the table's first cell.
            if (asset.text.rfind("\xEF\xBB\xBF", 0) == 0) asset.text.erase(0, 3);
        } else {
            asset.error = "could not be read";
        }
        return asset;
    }
    // Nothing was found, so the report names the .csv candidate, without doubling an extension
    // already given.
    asset.file = Files::JoinPath(Application::resourcesPath(), path.ends_with(".csv") ? path : path + ".csv");
    asset.error = "no such file";
    return asset;
}

// `out` is overwritten on failure too, with empty text; an empty file still counts as loaded.
bool Resources::LoadText(const std::string& path, std::string& out) {
    TextAsset asset = ReadText(path);
    out = std::move(asset.text);
    return asset.error.empty();
}

// A refused folder gives the same empty list as one without files; only the log tells them apart.
std::vector<std::string> Resources::FilesInFolder(const std::string& folder) {
    if (Refuse("FilesInFolder", folder)) return {};
    std::vector<std::string> names;
    for (std::string& name : Files::ListFiles(Files::JoinPath(Application::resourcesPath(), folder)))
        if (name.front() != '.') names.push_back(std::move(name));  // editor and system leftovers are not assets
    return names;
}

int Resources::CountInFolder(const std::string& folder) { return static_cast<int>(FilesInFolder(folder).size()); }

}  // namespace engine
