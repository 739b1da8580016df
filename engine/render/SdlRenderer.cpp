#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SdlTextureCache.h"

namespace engine {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

Rect Intersect(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

}  // namespace

SdlRenderer::SdlRenderer() = default;
SdlRenderer::~SdlRenderer() { Detach(); }

void SdlRenderer::Attach(SDL_Renderer* renderer) {
    Detach();
    handle = renderer;
    if (handle) {
        textures = std::make_unique<SdlTextureCache>(handle);
        SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::Detach() {
    textures.reset();  // the copies go before the renderer that made them
    if (handle) SDL_DestroyRenderer(handle);
    handle = nullptr;
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    if (handle) SDL_GetRendererOutputSize(handle, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    if (handle) SDL_GetRendererOutputSize(handle, &w, &h);
    return h;
}

void SdlRenderer::Clear(Color color) {
    if (!handle) return;
    // A new frame starts unclipped, as a frame drawn after an unbalanced push must not inherit it.
    if (!clips.empty()) {
        Log::Warning("A clip rectangle was left pushed at the end of the frame");
        clips.clear();
    }
    SDL_RenderSetClipRect(handle, nullptr);
    SDL_SetRenderDrawColor(handle, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(handle);
}

void SdlRenderer::FillRect(Rect dest, Color color) {
    if (!handle || clippedAway() || color.a <= 0) return;
    SDL_SetRenderDrawColor(handle, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    const SDL_FRect rect{dest.x, dest.y, dest.width, dest.height};
    SDL_RenderFillRectF(handle, &rect);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    if (!handle || clippedAway() || draw.tint.a <= 0 || draw.dest.width <= 0 || draw.dest.height <= 0) return;
    SDL_Texture* texture = textures->Get(sprite.texture());
    if (!texture) return;
    SDL_SetTextureColorMod(texture, Channel(draw.tint.r), Channel(draw.tint.g), Channel(draw.tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(draw.tint.a));
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    // Every piece turns about the one pivot of the whole picture, so a rotated nine-slice stays whole.
    const Vector2 pivot{draw.dest.x + draw.pivot.x * draw.dest.width, draw.dest.y + draw.pivot.y * draw.dest.height};

    std::vector<SlicePiece> pieces;
    if (draw.nineSlice && sprite.hasBorder())
        pieces = SliceSprite(sprite.rect(), sprite.border(), draw.dest, draw.borderScale);
    else
        pieces.push_back({sprite.rect(), draw.dest});
    for (SlicePiece& piece : pieces) {
        // A mirrored picture mirrors where its pieces sit as well as each piece.
        if (draw.flipX) piece.dest.x = draw.dest.x + draw.dest.width - (piece.dest.x - draw.dest.x) - piece.dest.width;
        if (draw.flipY) piece.dest.y = draw.dest.y + draw.dest.height - (piece.dest.y - draw.dest.y) - piece.dest.height;
        const SDL_Rect src{static_cast<int>(std::lround(piece.source.x)), static_cast<int>(std::lround(piece.source.y)),
                           static_cast<int>(std::lround(piece.source.width)),
                           static_cast<int>(std::lround(piece.source.height))};
        const SDL_FRect dst{piece.dest.x, piece.dest.y, piece.dest.width, piece.dest.height};
        const SDL_FPoint centre{pivot.x - piece.dest.x, pivot.y - piece.dest.y};
        SDL_RenderCopyExF(handle, texture, &src, &dst, draw.rotationDegrees, &centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::PushClip(Rect screenRect) {
    clips.push_back(clips.empty() ? Intersect(screenRect, {0, 0, 1e9f, 1e9f}) : Intersect(clips.back(), screenRect));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips.empty()) {
        Log::Warning("PopClip without a pushed clip rectangle");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (!handle) return;
    if (clips.empty() || clippedAway()) {
        SDL_RenderSetClipRect(handle, nullptr);  // nothing draws while clipped away, see clippedAway()
        return;
    }
    const Rect& c = clips.back();
    const int left = static_cast<int>(std::floor(c.x)), top = static_cast<int>(std::floor(c.y));
    const SDL_Rect rect{left, top, static_cast<int>(std::ceil(c.x + c.width)) - left,
                        static_cast<int>(std::ceil(c.y + c.height)) - top};
    SDL_RenderSetClipRect(handle, &rect);
}

PixelImage SdlRenderer::ReadPixels() {
    PixelImage image(width(), height());
    if (!handle || image.empty()) return image;
    // Read-back sees the whole screen, whatever clip is in force.
    SDL_RenderSetClipRect(handle, nullptr);
    if (SDL_RenderReadPixels(handle, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        Log::Warning(std::string("The screen could not be read back: ") + SDL_GetError());
    ApplyClip();
    return image;
}

void SdlRenderer::EndFrame() {
    if (textures) textures->Sweep();
}

int SdlRenderer::cachedTextureCount() const { return textures ? textures->size() : 0; }

}  // namespace engine
