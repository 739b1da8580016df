/*
 * Chooses where an atlas comes from: the read-ahead if it has the name, else the baked files, else
 * the paint function. Single pictures found in the artist's folder are then put in place of the
 * atlas's own. The read-ahead is kept as a service of the current engine, so PrefetchBakedAtlases
 * has to run before the loads it is meant to speed up.
 */
#include "engine/render/BakedAtlases.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/BakedAssets.h"
#include "engine/platform/Files.h"
#include "engine/render/AtlasFiles.h"
#include "engine/render/AtlasReadAhead.h"
#include "engine/render/PixelImage.h"

namespace engine {

namespace {

// The artist's picture for `sprite`, or nullptr when there is none (or it cannot be read: then a warning).
std::shared_ptr<Sprite> ArtistPicture(const Sprite& sprite, const std::string& folder) {
    if (!Files::StaysInside(sprite.name)) return nullptr;
    const std::string path = Files::JoinPath(folder, sprite.name + ".png");
    // Having no file is the usual case and stays silent; only a file that cannot be read is worth
    // a warning.
    if (!Files::IsFile(path)) return nullptr;
    std::optional<PixelImage> pixels = LoadImageFile(path);
    if (!pixels) {
        Log::Warning("The picture '" + path + "' cannot be read; the game's own '" + sprite.name + "' is shown");
        return nullptr;
    }
    // A sprite 100 pixels wide at 100 pixels per unit, replaced by a file 200 wide, gets scale 2
    // and 200 pixels per unit: still one unit wide. A border of 10 becomes 20. Only the width
    // counts, so a file of other proportions changes the sprite's height in the world.
    const float scale = static_cast<float>(pixels->width) / sprite.rect().width;
    const SpriteBorder b = sprite.border();
    const FilterMode filter = sprite.texture() ? sprite.texture()->filterMode() : FilterMode::Bilinear;
    Log::Info("The picture '" + sprite.name + "' comes from '" + path + "'");
    return Sprite::Create(Texture::Create(std::move(*pixels), filter), {}, sprite.pivot(), sprite.pixelsPerUnit() * scale,
                          {b.left * scale, b.bottom * scale, b.right * scale, b.top * scale});
}

// The atlas with the artist's pictures in place of its own (the atlas itself, shared with other engines, is
// left as it is).
std::shared_ptr<SpriteAtlas> WithArtistPictures(std::shared_ptr<SpriteAtlas> atlas, const std::string& folder) {
    if (!Files::IsDirectory(folder)) return atlas;
    auto replaced = std::make_shared<SpriteAtlas>(atlas->name());
    for (const auto& sprite : atlas->sprites()) {
        auto picture = ArtistPicture(*sprite, folder);
        // Sprites without a replacement are shared with the original atlas, not copied, and the
        // order stays the same.
        replaced->Add(sprite->name, picture ? std::move(picture) : sprite);
    }
    return replaced;
}

// An engine's read-ahead of its baked atlases (its threads end before the engine does).
struct AtlasPrefetch {
    std::unique_ptr<AtlasReadAhead> reads;  // none when the Resources folder had no baked atlases
};

AtlasFileLoad LoadBaked(const std::string& folder, std::string_view name) {
    // The folder is compared because the read-ahead keeps the one it was started with.
    if (auto* prefetch = Engine::Current().GetService<AtlasPrefetch>(); prefetch && prefetch->reads &&
                                                                        prefetch->reads->folder() == folder) {
        // This can wait for a worker in the middle of reading. A name that was not listed, or was
        // taken before, falls through to a direct load.
        if (std::optional<AtlasFileLoad> read = prefetch->reads->Take(name)) return std::move(*read);
    }
    return LoadAtlasFiles(folder, name);
}

}  // namespace

void PrefetchBakedAtlases(std::span<const std::string_view> names) {
    Engine& engine = Engine::Current();
    // The service is set even when there is no baked folder, with `reads` left null, so its
    // presence alone marks the first call as done.
    if (engine.GetService<AtlasPrefetch>()) return;
    auto prefetch = std::make_unique<AtlasPrefetch>();
    const std::string folder = BakedAssetFoldersFor(kSpritesAssetKind).baked;
    if (Files::IsDirectory(folder)) prefetch->reads = std::make_unique<AtlasReadAhead>(folder, names);
    engine.SetService(std::move(prefetch));
}

std::shared_ptr<SpriteAtlas> LoadOrPaintAtlas(std::string_view name, const PaintAtlas& paint) {
    return BakedAssetCache<SpriteAtlas>::Loaded(name, [&] {
        const BakedAssetFolders folders = BakedAssetFoldersFor(kSpritesAssetKind);
        AtlasFileLoad baked = LoadBaked(folders.baked, name);
        // Only Missing is logged here, since an unreadable atlas has already logged its own
        // warning.
        if (baked.status == AtlasFileStatus::Missing)
            LogMadeAtStartUp(kSpritesAssetKind, Files::JoinPath(folders.baked, std::string(name) + ".png"));
        // The atlas is null for both Missing and Unreadable, so damaged files also lead to
        // painting.
        std::shared_ptr<SpriteAtlas> atlas = baked.atlas ? baked.atlas : BakedAssetCache<SpriteAtlas>::Made(name, paint);
        return WithArtistPictures(std::move(atlas), Files::JoinPath(folders.artist, name));
    });
}

}  // namespace engine
