#pragma once
// Sprites found by name: an atlas holds named sprites (usually cut from one texture); the registry of the
// current Engine holds the atlases, so that code asks for a sprite by its name without knowing its sheet.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas final {
public:
    explicit SpriteAtlas(std::string name) : atlasName(std::move(name)) {}
    const std::string& name() const { return atlasName; }

    // A sprite of the same name is replaced; the sprite takes the given name.
    void Add(std::string spriteName, std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;  // nullptr when absent
    int spriteCount() const { return static_cast<int>(order.size()); }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return order; }  // in order of adding

private:
    std::string atlasName;
    std::unordered_map<std::string, std::size_t> byName;
    std::vector<std::shared_ptr<Sprite>> order;
};

// An Engine service.
class AtlasRegistry final {
public:
    // The current Engine's registry (made on first use).
    static AtlasRegistry& Current();

    // An atlas of the same name is replaced.
    SpriteAtlas& Add(std::shared_ptr<SpriteAtlas> atlas);
    SpriteAtlas* FindAtlas(std::string_view name) const;
    // "atlas/sprite" looks in that atlas; a bare name looks through every atlas in order of adding.
    std::shared_ptr<Sprite> FindSprite(std::string_view name) const;
    void Remove(std::string_view name);

private:
    std::vector<std::shared_ptr<SpriteAtlas>> atlases;
};

}  // namespace engine
