#pragma once
// What the window and the off-screen renderer share: drawing through an SDL_Renderer, the texture copies,
// the clip stack. Engine-internal; the game sees only Renderer.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SdlStretchCache.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextureCache;

class SdlRenderer : public Renderer {
public:
    SdlRenderer();
    ~SdlRenderer() override;
    int width() const override;
    int height() const override;
    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void FillRect(Rect dest, Color color) override;
    void PushClip(Rect screenRect) override;
    void PopClip() override;
    PixelImage ReadPixels() override;

    // Uploaded textures still held (tests check that a dropped texture is freed).
    int cachedTextureCount() const;

protected:
    // Takes ownership of `renderer` (may be null: then nothing draws).
    void Attach(SDL_Renderer* renderer);
    void Detach();
    void EndFrame();  // after presenting: frees the copies of textures that are gone
    SDL_Renderer* sdl() const { return handle; }

private:
    void ApplyClip();
    // Where drawing can show now: the clip in force, or the whole output.
    Rect visibleArea() const;
    // Whether SDL stretches a copy over `dest` whole and only then cuts it to the screen and the clip.
    bool StretchesWhole(const SDL_FRect& dest) const;
    // The kept stretch that draws `source` of the sprite's texture over `dest` exactly as SDL would
    // stretch it there, or nullptr when SDL is to draw it itself.
    SDL_Texture* StretchedFor(const Sprite& sprite, const SDL_Rect& source, const SDL_FRect& dest,
                              SdlStretchCache::Plain* plain);
    // Draws a plain opaque picture tinted by `tint` over `dest` as a fill of the colour it comes to.
    void FillPlain(const SdlStretchCache::Plain& plain, Color tint, const SDL_FRect& dest);
    bool clippedAway() const { return !clips.empty() && (clips.back().width <= 0 || clips.back().height <= 0); }

    SDL_Renderer* handle = nullptr;
    std::unique_ptr<SdlTextureCache> textures;
    std::unique_ptr<SdlStretchCache> stretches;
    std::vector<Rect> clips;  // each already intersected with the one below
};

}  // namespace engine
