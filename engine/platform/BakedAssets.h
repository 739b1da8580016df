#pragma once
// Assets the game makes itself (painted pictures, synthesised sounds) are baked by the build into the
// Resources folder, so that a launch loads them instead of making them. Below Resources/, for each kind
// ("Sprites", "Sounds"):
//   Baked/<kind>/   what the build wrote (never committed; a run without it makes the assets at start-up)
//   <kind>/         an artist's files, each used instead of the asset of the same name
// An engine keeps what it loaded by name, so that every scene it builds shares one copy; what the game made
// itself is kept for the whole run, as it comes out the same every time.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"

namespace engine {

inline constexpr std::string_view kBakedAssetsFolder = "Baked";

struct BakedAssetFolders {
    std::string baked;   // <Resources>/Baked/<kind>
    std::string artist;  // <Resources>/<kind>
};

// The folders of `kind` below `resources` (the current Resources folder when empty).
BakedAssetFolders BakedAssetFoldersFor(std::string_view kind, const std::string& resources = {});

// Says once per engine (once per run of the app) and kind that the baked files are missing (the first one looked for is named) and that
// the game makes its assets at start-up instead.
void LogMadeAtStartUp(std::string_view kind, const std::string& missingPath);

template <class T>
class BakedAssetCache final {
public:
    using Make = std::function<std::shared_ptr<T>()>;

    // The current engine's asset `name`: `load` runs on the engine's first ask for the name.
    static std::shared_ptr<T> Loaded(std::string_view name, const Make& load) {
        Engine& engine = Engine::Current();
        auto* cache = engine.GetService<BakedAssetCache>();
        if (!cache) {
            engine.SetService(std::make_unique<BakedAssetCache>());
            cache = engine.GetService<BakedAssetCache>();
        }
        if (auto it = cache->byName.find(std::string(name)); it != cache->byName.end()) return it->second;
        std::shared_ptr<T> asset = load();
        cache->byName.emplace(std::string(name), asset);
        return asset;
    }

    // What the game makes of `name`: `make` runs on the run's first ask for the name.
    static std::shared_ptr<T> Made(std::string_view name, const Make& make) {
        static std::mutex guard;
        static std::unordered_map<std::string, std::shared_ptr<T>> made;
        const std::lock_guard lock(guard);
        if (auto it = made.find(std::string(name)); it != made.end()) return it->second;
        std::shared_ptr<T> asset = make();
        made.emplace(std::string(name), asset);
        return asset;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<T>> byName;
};

}  // namespace engine
