#pragma once
// The game's painted atlases, loaded as the build baked them (Resources/Baked/Sprites/<atlas>.png and its
// sprite table), or painted at start-up when a run has no baked files. An artist replaces one picture by a
// PNG of the sprite's name, Resources/Sprites/<atlas>/<sprite>.png: it keeps the sprite's place (its pivot)
// and its size in the world and on screen (pixels per unit and border follow the file's width, so a picture
// drawn at twice the pixels shows twice as sharp, not twice as large).
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/SpriteAtlas.h"

namespace engine {

inline constexpr std::string_view kSpritesAssetKind = "Sprites";

using PaintAtlas = std::function<std::shared_ptr<SpriteAtlas>()>;

// The atlas `name` of the current engine: baked, or painted by `paint` (once per run; it must give the same
// pictures every time), with the artist's pictures put in. Every call of one engine gives the same atlas.
std::shared_ptr<SpriteAtlas> LoadOrPaintAtlas(std::string_view name, const PaintAtlas& paint);

// Starts reading the baked atlases `names` in that order on two threads of their own, so that LoadOrPaintAtlas
// finds them decoded (decoding the sheets is most of what loading them costs). Only an engine's first call
// does anything, and nothing when the Resources folder has no baked atlases.
void PrefetchBakedAtlases(std::span<const std::string_view> names);

}  // namespace engine
