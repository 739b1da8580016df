#pragma once
// What the window and the off-screen renderer share: drawing through an SDL_Renderer, the texture copies,
// the clip stack. Engine-internal; the game sees only Renderer.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;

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
    bool clippedAway() const { return !clips.empty() && (clips.back().width <= 0 || clips.back().height <= 0); }

    SDL_Renderer* handle = nullptr;
    std::unique_ptr<SdlTextureCache> textures;
    std::vector<Rect> clips;  // each already intersected with the one below
};

}  // namespace engine
