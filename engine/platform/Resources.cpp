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

bool Resources::LoadText(const std::string& path, std::string& out) {
    out.clear();
    if (path.empty() || Refuse("LoadText", path)) return false;
    for (const char* extension : {".csv", ".txt", ".json", ""}) {
        std::string file = Files::JoinPath(Application::resourcesPath(), path + extension);
        if (!Files::IsFile(file)) continue;
        auto text = Files::ReadAllText(file);
        if (!text) return false;
        out = std::move(*text);
        // Spreadsheet programs write a byte-order mark; it is not part of the table's first cell.
        if (out.rfind("\xEF\xBB\xBF", 0) == 0) out.erase(0, 3);
        return true;
    }
    return false;
}

int Resources::CountInFolder(const std::string& folder) {
    if (Refuse("CountInFolder", folder)) return 0;
    int count = 0;
    for (const std::string& name : Files::ListFiles(Files::JoinPath(Application::resourcesPath(), folder))) {
        if (name.front() != '.') ++count;  // editor and system leftovers are not assets
    }
    return count;
}

}  // namespace engine
