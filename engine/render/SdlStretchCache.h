#pragma once
// Stretched copies of pictures for the software renderer. To draw a smoothed picture at another size with
// blending, SDL's software path stretches it into a scratch picture of the target size and blends that
// onto the screen, for every draw. A board draws the same few bubbles at the same size hundreds of times
// a frame, so the stretch is made once here, with the same SDL stretch, and drawn from then on: the
// pixels on the screen are the ones the scratch picture would have given. Engine-internal.
#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class SdlStretchCache final {
public:
    explicit SdlStretchCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlStretchCache();
    SdlStretchCache(const SdlStretchCache&) = delete;
    SdlStretchCache& operator=(const SdlStretchCache&) = delete;

    struct Source {
        int x = 0, y = 0, width = 0, height = 0;  // texture pixels
    };
    // The stretch of `source` of `texture` to `width` x `height`, or nullptr when it is not worth keeping
    // yet: a size met only once (a picture growing open takes a new size every frame) is left to SDL.
    // `plain`, when given, receives whether every pixel of the stretch is one opaque colour (black or
    // white in each channel, so that tinting it gives exactly the tint, or black, in that channel), and
    // whether every pixel of it is opaque.
    struct Plain {
        bool is = false;
        uint8_t r = 0, g = 0, b = 0;
        bool opaque = false;
        // The plain colour of one pixel, or none (`is` false) when it is not one.
        static Plain Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    };
    // `uploaded` is the renderer's copy of `texture`, which the stretch is made from. `now`: make the stretch
    // at once, even for a size met for the first time and past the cache's budget.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, SDL_Texture* uploaded, Source source, int width,
                     int height, Plain* plain = nullptr, bool now = false);
    // Once a frame: lets go of stretches not drawn for a while and of those whose texture is gone.
    void NextFrame();
    // Lets go of every stretch (a screen that stands still needs none until it changes).
    void LetGoAll();
    int size() const { return static_cast<int>(entries.size()); }

private:
    struct Key {
        uint64_t texture = 0;
        uint32_t version = 0;
        Source source;
        int width = 0, height = 0;
        bool operator==(const Key& o) const {
            return texture == o.texture && version == o.version && source.x == o.source.x && source.y == o.source.y &&
                   source.width == o.source.width && source.height == o.source.height && width == o.width &&
                   height == o.height;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* stretched = nullptr;  // null while the size has been met only once
        Plain plain;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* Stretch(SDL_Texture* uploaded, Source source, int width, int height, Plain& plain);

    SDL_Renderer* renderer;
    std::unordered_map<Key, Entry, KeyHash> entries;
    uint64_t frame = 0;
    std::size_t pixelsHeld = 0;
};

}  // namespace engine
