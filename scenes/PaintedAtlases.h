#pragma once
// Every atlas the game paints, by name: the build bakes each of them into the Resources folder, and a run
// loads them from there (or paints them when it has no baked files).
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "scenes/BoardSprites.h"

namespace scenes {

struct PaintedAtlasRecipe {
    std::string_view name;
    std::vector<PaintedSprite> (*paint)();
    bool readAhead = true;  // a launch of the game uses it: the first picture asked for starts reading it
};

std::span<const PaintedAtlasRecipe> PaintedAtlasRecipes();

// The atlas `name` of the current engine, baked or painted (nullptr for a name that is no recipe's).
std::shared_ptr<engine::SpriteAtlas> PaintedAtlas(std::string_view name);

}  // namespace scenes
