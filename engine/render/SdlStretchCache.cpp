#include "engine/render/SdlStretchCache.h"

#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// A stretch not drawn for this many frames goes (a popup that closed, a bubble size no longer shown).
constexpr uint64_t kKeepFrames = 30;
// At most this many pixels are kept in stretches (16 MB, a few screens' worth: the main screen keeps under
// 1 MB at its own size); past it, new sizes are left to SDL, but for those needed at once.
constexpr std::size_t kPixelBudget = std::size_t{4} << 20;

std::size_t PixelCount(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }

}  // namespace

// Only channels of 0 or 255 qualify, because tinting them is exact: (255, 0, 255, 255) is plain,
// while (128, 0, 0, 255) gives the empty result.
SdlStretchCache::Plain SdlStretchCache::Plain::Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const auto channel = [](uint8_t v) { return v == 0 || v == 255; };
    if (a != 255 || !channel(r) || !channel(g) || !channel(b)) return {};
    return {true, r, g, b, true};
}

std::size_t SdlStretchCache::KeyHash::operator()(const Key& k) const {
    // Since the version is part of the key, a changed texture misses its old stretches, which then
    // age out in NextFrame.
    uint64_t h = k.texture * 0x9E3779B97F4A7C15ull ^ k.version;
    for (int v : {k.source.x, k.source.y, k.source.width, k.source.height, k.width, k.height})
        h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
    return static_cast<std::size_t>(h);
}

SdlStretchCache::~SdlStretchCache() { LetGoAll(); }

SDL_Texture* SdlStretchCache::Get(const std::shared_ptr<Texture>& texture, SDL_Texture* uploaded, Source source,
                                  int width, int height, Plain* plain, bool now) {
    if (!texture || !uploaded || width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return nullptr;
    const Key key{texture->id(), texture->version(), source, width, height};
    auto [it, added] = entries.try_emplace(key);
    Entry& entry = it->second;
    entry.lastFrame = frame;
    if (added) {
        entry.source = texture;
        if (!now) return nullptr;
    }
    // A stretch needed now (the piece is cut at the edge of an area drawn again, where SDL's own stretch would
    // sample it otherwise) is made even past the budget; it goes, like any, once it is no longer drawn.
    if (!entry.stretched && (now || pixelsHeld + PixelCount(width, height) <= kPixelBudget)) {
        entry.stretched = Stretch(uploaded, source, width, height, entry.plain);
        if (entry.stretched) pixelsHeld += PixelCount(width, height);
    }
    if (plain) *plain = entry.plain;
    return entry.stretched;
}

namespace {

SdlStretchCache::Plain PlainColour(const SDL_Surface& surface) {
    const auto* first = static_cast<const uint8_t*>(surface.pixels);
    SdlStretchCache::Plain plain = SdlStretchCache::Plain::Of(first[0], first[1], first[2], first[3]);
    // Of reports opaque only for plain colours, so the flag restarts at true here and the scan
    // below decides it from every alpha byte.
    plain.opaque = true;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by pitch, as a surface may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w * 4; x += 4) {
            plain.opaque = plain.opaque && row[x + 3] == 255;
            plain.is = plain.is && row[x] == first[0] && row[x + 1] == first[1] && row[x + 2] == first[2] && row[x + 3] == 255;
        }
    }
    return plain;
}

}  // namespace

SDL_Texture* SdlStretchCache::Stretch(SDL_Texture* uploaded, Source source, int width, int height, Plain& plain) {
    int textureWidth = 0, textureHeight = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(uploaded, nullptr, nullptr, &textureWidth, &textureHeight) != 0 || source.x < 0 || source.y < 0 ||
        source.x + source.width > textureWidth || source.y + source.height > textureHeight ||
        SDL_LockTexture(uploaded, nullptr, &pixels, &pitch) != 0)
        return nullptr;
    // The renderer's copy is read in place, through a surface over it.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels, textureWidth, textureHeight, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* made = nullptr;
    const SDL_Rect area{source.x, source.y, source.width, source.height};
    if (from && to && SDL_SoftStretchLinear(from, &area, to, nullptr) == 0) {
        made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (made && SDL_UpdateTexture(made, nullptr, to->pixels, to->pitch) != 0) {
            SDL_DestroyTexture(made);
            made = nullptr;
        }
        if (made) plain = PlainColour(*to);
    }
    if (to) SDL_FreeSurface(to);
    if (from) SDL_FreeSurface(from);
    SDL_UnlockTexture(uploaded);
    return made;
}

void SdlStretchCache::LetGoAll() {
    for (auto& [key, entry] : entries)
        if (entry.stretched) SDL_DestroyTexture(entry.stretched);
    entries.clear();
    pixelsHeld = 0;
}

void SdlStretchCache::NextFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        const Entry& entry = it->second;
        // An entry last requested in frame 10 survives through frame 40 and goes when the counter
        // reaches 41.
        if (frame - entry.lastFrame <= kKeepFrames && !entry.source.expired()) {
            ++it;
            continue;
        }
        if (entry.stretched) {
            SDL_DestroyTexture(entry.stretched);
            pixelsHeld -= PixelCount(it->first.width, it->first.height);
        }
        it = entries.erase(it);
    }
}

}  // namespace engine
