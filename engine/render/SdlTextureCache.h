#pragma once
// The renderer's copies of the game's textures: uploaded on first use, uploaded again when a texture's
// pixels change (its version grows), freed once the texture itself is gone. Engine-internal.
#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class SdlTextureCache final {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The uploaded copy, nullptr when the texture is empty or cannot be uploaded. `opaque`, when given,
    // tells whether every pixel of the texture is fully opaque.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, bool* opaque = nullptr);
    // Frees the copies of textures nobody holds any more (once a frame is enough).
    void Sweep();
    int size() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* uploaded = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
        bool opaque = false;
    };
    bool Upload(const Texture& texture, Entry& entry);

    SDL_Renderer* renderer;
    std::unordered_map<uint64_t, Entry> entries;
};

}  // namespace engine
