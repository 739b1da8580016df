#pragma once
// The renderer's copies of the game's textures: uploaded on first use, uploaded again when a texture's
// pixels change (its version grows), freed once the texture itself is gone. A software renderer's copy is in
// memory like the texture's own, so the texture lets go of its pixels once uploaded and this copy keeps them
// (read back from it when asked for); they go back to a texture still alive when the cache goes.
// Engine-internal.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextureCache final : public PixelKeeper {
public:
    // `keepsPixels`: the renderer draws on the processor, from copies in memory.
    SdlTextureCache(SDL_Renderer* renderer, bool keepsPixels) : renderer(renderer), keepsPixels(keepsPixels) {}
    ~SdlTextureCache() override;
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The uploaded copy, nullptr when the texture is empty or cannot be uploaded. `opaque`, when given,
    // tells whether every pixel of the texture is fully opaque.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, bool* opaque = nullptr);
    // Frees the copies of textures nobody holds any more (once a frame is enough).
    void Sweep();
    int size() const { return static_cast<int>(entries.size()); }
    // The bytes of pixels textures let go of since the last ask.
    std::size_t TakeLetGoBytes() {
        const std::size_t bytes = letGo;
        letGo = 0;
        return bytes;
    }

    PixelImage KeptPixels(const Texture& texture, RectInt area) const override;
    void Release(const Texture& texture) override;

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* uploaded = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
        bool opaque = false;
        bool kept = false;  // this copy is the texture's only one
    };
    bool Upload(const Texture& texture, Entry& entry);

    SDL_Renderer* renderer;
    bool keepsPixels;
    std::unordered_map<uint64_t, Entry> entries;
    std::size_t letGo = 0;
};

}  // namespace engine
