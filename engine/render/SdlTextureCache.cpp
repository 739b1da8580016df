/*
 * Keeps one SDL texture per engine texture id. Get uploads when there is no copy or the version
 * differs, and otherwise hands back the one it holds. Entries hold only weak references, so
 * caching never keeps a texture alive, and Sweep destroys the copies whose source has expired.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries)
        if (entry.uploaded) SDL_DestroyTexture(entry.uploaded);
}

bool SdlTextureCache::Upload(const Texture& texture, Entry& entry) {
    const PixelImage& image = texture.pixels();
    // An SDL texture's size is fixed, so new dimensions need a new one; at an unchanged size the
    // pixels are replaced in place.
    if (entry.uploaded && (entry.width != image.width || entry.height != image.height)) {
        SDL_DestroyTexture(entry.uploaded);
        entry.uploaded = nullptr;
    }
    if (!entry.uploaded) {
        entry.uploaded = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                           image.height);
        if (!entry.uploaded) {
            Log::Warning(std::string("A texture could not be uploaded: ") + SDL_GetError());
            return false;
        }
        entry.width = image.width;
        entry.height = image.height;
        SDL_SetTextureBlendMode(entry.uploaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.uploaded,
                                texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(entry.uploaded, nullptr, image.rgba.data(), image.width * 4);
    entry.version = texture.version();
    entry.opaque = true;
    // Alpha is every fourth byte starting at 3, and the scan stops at the first one below 255.
    for (std::size_t i = 3; i < image.rgba.size() && entry.opaque; i += 4) entry.opaque = image.rgba[i] == 255;
    return true;
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<Texture>& texture, bool* opaque) {
    if (!texture || texture->pixels().empty()) return nullptr;
    Entry& entry = entries[texture->id()];
    // A new entry's empty weak reference also counts as expired, so this line fills it in.
    if (entry.source.expired()) entry.source = texture;
    if (!entry.uploaded || entry.version != texture->version())
        if (!Upload(*texture, entry)) return nullptr;
    if (opaque) *opaque = entry.opaque;
    return entry.uploaded;
}

void SdlTextureCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        if (it->second.uploaded) SDL_DestroyTexture(it->second.uploaded);
        it = entries.erase(it);
    }
}

}  // namespace engine
