/*
 * Derives a kind's folder pair from one root, and remembers reported kinds in a service held by
 * the current engine, so another engine reports them anew.
 */
#include "engine/platform/BakedAssets.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {

BakedAssetFolders BakedAssetFoldersFor(std::string_view kind, const std::string& resources) {
    // Both choices are lvalues, so this binds without copying the path.
    const std::string& root = resources.empty() ? Application::resourcesPath() : resources;
    return {Files::JoinPath(Files::JoinPath(root, kBakedAssetsFolder), kind), Files::JoinPath(root, kind)};
}

namespace {
// The kinds an engine has said it makes at start-up.
struct MadeAtStartUp {
    std::set<std::string, std::less<>> kinds;
};
}  // namespace

void LogMadeAtStartUp(std::string_view kind, const std::string& missingPath) {
    Engine& engine = Engine::Current();
    auto* said = engine.GetService<MadeAtStartUp>();
    if (!said) {
        engine.SetService(std::make_unique<MadeAtStartUp>());
        // The unique_ptr was moved into the engine, so the pointer is fetched back from there.
        said = engine.GetService<MadeAtStartUp>();
    }
    // A second call for "Sounds" inserts nothing and ends here, even with a different missingPath.
    if (!said->kinds.emplace(kind).second) return;
    Log::Info(std::string(kind) + ": no baked files ('" + missingPath +
              "' is missing); the game makes them at start-up, which makes the launch slower");
}

}  // namespace engine
