/*
 * Keeps each atlas's sprites in a vector, with a map from name to vector index beside it, and the
 * atlases themselves in a list searched from the front. A lookup goes from the registry to an
 * atlas, then through that atlas's map to its vector. The registry is reached through the current
 * Engine.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void SpriteAtlas::Add(std::string spriteName, std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    sprite->name = spriteName;
    if (auto it = byName.find(spriteName); it != byName.end()) {
        // The new sprite takes the old slot, so the indices in the map stay right.
        order[it->second] = std::move(sprite);
        return;
    }
    // The size before the push is the index the sprite is about to get.
    byName.emplace(std::move(spriteName), order.size());
    order.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = byName.find(std::string(spriteName));
    return it == byName.end() ? nullptr : order[it->second];
}

AtlasRegistry& AtlasRegistry::Current() {
    Engine& engine = Engine::Current();
    if (auto* registry = engine.GetService<AtlasRegistry>()) return *registry;
    engine.SetService(std::make_unique<AtlasRegistry>());
    return *engine.GetService<AtlasRegistry>();
}

SpriteAtlas& AtlasRegistry::Add(std::shared_ptr<SpriteAtlas> atlas) {
    // A replacing atlas moves to the end of the search order, unlike a replaced sprite.
    Remove(atlas->name());
    atlases.push_back(std::move(atlas));
    return *atlases.back();
}

SpriteAtlas* AtlasRegistry::FindAtlas(std::string_view name) const {
    for (const auto& atlas : atlases)
        if (atlas->name() == name) return atlas.get();
    return nullptr;
}

std::shared_ptr<Sprite> AtlasRegistry::FindSprite(std::string_view name) const {
    // Only the first slash splits: "ui/icons/ok" asks atlas "ui" for "icons/ok".
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        // A name that is itself stored with a slash is still found by the plain search below.
        if (SpriteAtlas* atlas = FindAtlas(name.substr(0, slash)))
            if (auto sprite = atlas->GetSprite(name.substr(slash + 1))) return sprite;
    }
    for (const auto& atlas : atlases)
        if (auto sprite = atlas->GetSprite(name)) return sprite;
    return nullptr;
}

void AtlasRegistry::Remove(std::string_view name) {
    std::erase_if(atlases, [&](const std::shared_ptr<SpriteAtlas>& a) { return a->name() == name; });
}

}  // namespace engine
