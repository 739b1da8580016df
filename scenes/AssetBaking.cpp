/*
 * Writes the painted atlases and synthesised sounds to disk for later launches to read. BakeAssets
 * checks the target folder, clears the old baked files, makes the two subfolders and then saves
 * each atlas and sound in turn. The early steps stop at the first failure, while the saving steps
 * go on and report it at the end.
 */
#include "scenes/AssetBaking.h"

#include <filesystem>
#include <system_error>

#include "engine/audio/BakedSounds.h"
#include "engine/core/Log.h"
#include "engine/platform/BakedAssets.h"
#include "engine/platform/Files.h"
#include "engine/render/AtlasFiles.h"
#include "engine/render/BakedAtlases.h"
#include "scenes/PaintedAtlases.h"
#include "scenes/Sounds.h"

namespace scenes {

bool BakeAssets(const std::string& resourcesFolder) {
    // Older builds linked their Resources folder to the source tree's, and the baked files never go there.
    std::error_code error;
    // The link test comes first because is_directory follows links and would accept a link to a
    // folder.
    if (std::filesystem::is_symlink(resourcesFolder, error) || !std::filesystem::is_directory(resourcesFolder, error)) {
        engine::Log::Error("The baked assets go into a folder of the build, and '" + resourcesFolder +
                           "' is a link or no folder");
        return false;
    }
    // A renamed atlas or sound leaves nothing stale behind.
    std::filesystem::remove_all(engine::Files::JoinPath(resourcesFolder, engine::kBakedAssetsFolder), error);
    const std::string sprites = engine::BakedAssetFoldersFor(engine::kSpritesAssetKind, resourcesFolder).baked;
    const std::string sounds = engine::BakedAssetFoldersFor(engine::kSoundsAssetKind, resourcesFolder).baked;
    // `error` still holds the result of remove_all here. A Baked folder that did not exist is no
    // error, so a first bake passes.
    if (error || !engine::Files::CreateDirectories(sprites) || !engine::Files::CreateDirectories(sounds)) {
        engine::Log::Error("The folders of the baked assets cannot be made below '" + resourcesFolder + "'");
        return false;
    }
    bool written = true;
    // The save stands left of `&&`, so it still runs after an earlier one failed; one failure
    // keeps `written` false to the end.
    for (const PaintedAtlasRecipe& recipe : PaintedAtlasRecipes())
        written = engine::SaveAtlasFiles(*MakePaintedAtlas(recipe.name, recipe.paint()), sprites) && written;
    for (std::string_view name : SoundNames()) {
        const engine::AudioClipPtr clip = SynthesiseSound(name);
        written = engine::SaveWav(*clip, engine::Files::JoinPath(sounds, std::string(name) + ".wav")) && written;
    }
    return written;
}

}  // namespace scenes
