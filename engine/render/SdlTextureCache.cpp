/*
 * Keeps one SDL texture per game texture, in a table keyed by texture id. Get uploads when there
 * is no copy yet or the version differs, and then, if the renderer keeps pixels, has the texture
 * hand its own over. From then on KeptPixels serves reads from the SDL copy, until Release or the
 * destructor ends that. Entries hold weak pointers, so the table does not keep a texture alive,
 * and Sweep can tell which ones are gone.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries) {
        // Reading back has to come before the destroy below, since KeptPixels reads from that same
        // SDL texture.
        if (const std::shared_ptr<Texture> texture = entry.source.lock(); texture && entry.kept && texture->keeper() == this)
            texture->TakeBack(KeptPixels(*texture, {0, 0, texture->width(), texture->height()}));
        if (entry.uploaded) SDL_DestroyTexture(entry.uploaded);
    }
}

bool SdlTextureCache::Upload(const Texture& texture, Entry& entry) {
    const PixelImage& image = texture.pixels();
    // An SDL texture's size is fixed, so new dimensions need a new one; a change of pixels alone
    // reuses it.
    if (entry.uploaded && (entry.width != image.width || entry.height != image.height)) {
        SDL_DestroyTexture(entry.uploaded);
        entry.uploaded = nullptr;
    }
    if (!entry.uploaded) {
        // A copy that keeps the pixels can be read back: it is locked for reading, never for writing.
        entry.uploaded = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           keepsPixels ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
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
    // Alpha is every fourth byte from index 3; the scan stops at the first value other than 255.
    for (std::size_t i = 3; i < image.rgba.size() && entry.opaque; i += 4) entry.opaque = image.rgba[i] == 255;
    return true;
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<Texture>& texture, bool* opaque) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    Entry& entry = entries[texture->id()];
    if (entry.source.expired()) entry.source = texture;
    if (!entry.uploaded || entry.version != texture->version()) {
        // After a failed upload the entry has no copy, so the next Get tries again.
        if (!Upload(*texture, entry)) return nullptr;
        entry.kept = false;
    }
    if (keepsPixels && !texture->keeper()) {
        texture->HandOver(*this);
        // HandOver may decline, so the keeper is checked before the bytes are counted: 64 x 32
        // pixels add 8192.
        entry.kept = texture->keeper() == this;
        if (entry.kept) letGo += static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
    }
    if (opaque) *opaque = entry.opaque;
    return entry.uploaded;
}

PixelImage SdlTextureCache::KeptPixels(const Texture& texture, RectInt area) const {
    const auto it = entries.find(texture.id());
    if (it == entries.end() || !it->second.uploaded || area.width <= 0 || area.height <= 0) return {};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(it->second.uploaded, nullptr, &pixels, &pitch) != 0) {
        Log::Warning(std::string("A texture's pixels could not be read back: ") + SDL_GetError());
        return {};
    }
    PixelImage out(area.width, area.height);
    const auto* from = static_cast<const uint8_t*>(pixels);
    // Rows of the copy lie `pitch` bytes apart, which may be more than width * 4. With a pitch of
    // 64, an area at (2, 1) starts at byte 1 * 64 + 2 * 4 = 72. The area is not clipped here, so
    // it must lie inside the texture.
    for (int y = 0; y < area.height; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * area.width * 4],
                    from + static_cast<std::ptrdiff_t>(area.y + y) * pitch + static_cast<std::ptrdiff_t>(area.x) * 4,
                    static_cast<std::size_t>(area.width) * 4);
    SDL_UnlockTexture(it->second.uploaded);
    return out;
}

// The SDL copy stays, so while the version is unchanged a later Get can take the pixels over again
// without uploading.
void SdlTextureCache::Release(const Texture& texture) {
    if (const auto it = entries.find(texture.id()); it != entries.end()) it->second.kept = false;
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
