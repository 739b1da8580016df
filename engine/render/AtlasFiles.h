#pragma once
// Sprite atlases on disk: a PNG sheet with every picture of the atlas side by side, and beside it the sprite
// table that finds them again ("<atlas>.png" and "<atlas>.atlas", a text file of one line per sprite: its name,
// its rectangle in the sheet, pivot, pixels per unit, border and filter). PNG is lossless and keeps straight
// alpha, so a saved and reloaded atlas gives exactly the pixels it was made of.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SpriteAtlas.h"

namespace engine {

// Writes `<folder>/<atlas name>.png` and `<folder>/<atlas name>.atlas` (the folder must exist). Each sprite's
// rectangle of its texture goes into the sheet. False, with an error in the log, when the atlas cannot be
// written: a file fails, or a sprite name cannot stand in the table (empty, or with a tab or a line break).
bool SaveAtlasFiles(const SpriteAtlas& atlas, const std::string& folder);

enum class AtlasFileStatus {
    Loaded,
    Missing,     // neither file is there
    Unreadable,  // a file is there but cannot be read, decoded or trusted (a warning says why)
};

struct AtlasFileLoad {
    AtlasFileStatus status = AtlasFileStatus::Missing;
    std::shared_ptr<SpriteAtlas> atlas;  // set when loaded
};

// Reads the atlas `name` back from `folder`. Every sprite gets a texture of its own, cut from the sheet: the
// renderers then draw it exactly as they drew the picture it was saved from.
AtlasFileLoad LoadAtlasFiles(const std::string& folder, std::string_view name);

}  // namespace engine
