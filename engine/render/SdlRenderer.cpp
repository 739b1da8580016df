#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SdlStretchCache.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

// How far past the drawing area a piece may reach and still leave no pixel: SDL cuts the float rectangle
// to whole pixels (less than one pixel either way) and a turned piece lands within a pixel or two of its
// exact bounds.
constexpr float kCullMargin = 4;

// The screen box a piece covers, turned about `pivot` by `degrees` (clockwise on screen).
Rect TurnedBounds(Rect dest, Vector2 pivot, float degrees) {
    if (degrees == 0) return dest;
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Vector2 corners[4] = {{dest.x, dest.y}, {dest.x + dest.width, dest.y}, {dest.x, dest.y + dest.height},
                                {dest.x + dest.width, dest.y + dest.height}};
    for (int i = 0; i < 4; ++i) {
        const float dx = corners[i].x - pivot.x, dy = corners[i].y - pivot.y;
        const float x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
        if (i == 0 || x < minX) minX = x;
        if (i == 0 || x > maxX) maxX = x;
        if (i == 0 || y < minY) minY = y;
        if (i == 0 || y > maxY) maxY = y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The whole pixels a clip rectangle keeps: every pixel it touches.
SDL_Rect ClipPixels(const Rect& c) {
    const int left = static_cast<int>(std::floor(c.x)), top = static_cast<int>(std::floor(c.y));
    return {left, top, static_cast<int>(std::ceil(c.x + c.width)) - left, static_cast<int>(std::ceil(c.y + c.height)) - top};
}

bool Misses(Rect box, Rect area) {
    return box.x >= area.x + area.width + kCullMargin || box.x + box.width <= area.x - kCullMargin ||
           box.y >= area.y + area.height + kCullMargin || box.y + box.height <= area.y - kCullMargin;
}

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
        // Kept stretches only pay where the stretching is done on the processor, for every draw.
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(handle, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
            stretches = std::make_unique<SdlStretchCache>(handle);
        SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::Detach() {
    stretches.reset();  // the copies go before the renderer that made them
    textures.reset();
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
    if (stretches) stretches->NextFrame();
}

void SdlRenderer::FillRect(Rect dest, Color color) {
    if (!handle || clippedAway() || color.a <= 0) return;
    SDL_SetRenderDrawColor(handle, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    const SDL_FRect rect{dest.x, dest.y, dest.width, dest.height};
    SDL_RenderFillRectF(handle, &rect);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    if (!handle || clippedAway() || draw.tint.a <= 0 || draw.dest.width <= 0 || draw.dest.height <= 0) return;
    bool opaque = false;
    SDL_Texture* texture = textures->Get(sprite.texture(), &opaque);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, Channel(draw.tint.r), Channel(draw.tint.g), Channel(draw.tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(draw.tint.a));
    const bool upright = draw.rotationDegrees == 0 && !draw.flipX && !draw.flipY;
    // Blending a fully opaque picture leaves exactly its own pixels, so an upright one is copied instead,
    // which is many times cheaper (a turned copy takes another way through SDL, which keeps blending).
    const SDL_BlendMode blend = upright && opaque && Channel(draw.tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, blend);
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    // Every piece turns about the one pivot of the whole picture, so a rotated nine-slice stays whole.
    const Vector2 pivot{draw.dest.x + draw.pivot.x * draw.dest.width, draw.dest.y + draw.pivot.y * draw.dest.height};

    // A board taller than the screen has most of its bubbles above or below it; the software renderer
    // would still scale each of them into a scratch picture before finding that nothing shows.
    const Rect area = visibleArea();
    if (Misses(TurnedBounds(draw.dest, pivot, draw.rotationDegrees), area)) return;

    SlicePiece single{sprite.rect(), draw.dest};
    std::vector<SlicePiece> sliced;
    const bool nine = draw.nineSlice && sprite.hasBorder();
    if (nine) sliced = SliceSprite(sprite.rect(), sprite.border(), draw.dest, draw.borderScale);
    for (SlicePiece& piece : nine ? std::span<SlicePiece>(sliced) : std::span<SlicePiece>(&single, 1)) {
        // A mirrored picture mirrors where its pieces sit as well as each piece.
        if (draw.flipX) piece.dest.x = draw.dest.x + draw.dest.width - (piece.dest.x - draw.dest.x) - piece.dest.width;
        if (draw.flipY) piece.dest.y = draw.dest.y + draw.dest.height - (piece.dest.y - draw.dest.y) - piece.dest.height;
        const SDL_Rect src{static_cast<int>(std::lround(piece.source.x)), static_cast<int>(std::lround(piece.source.y)),
                           static_cast<int>(std::lround(piece.source.width)),
                           static_cast<int>(std::lround(piece.source.height))};
        SDL_FRect dst{piece.dest.x, piece.dest.y, piece.dest.width, piece.dest.height};
        if (nine && draw.rotationDegrees == 0) {
            // Neighbouring pieces share their edges; rounded apart, each edge could leave a seam of a pixel
            // between them or draw one twice. Snapped to whole pixels, they meet exactly.
            const float left = std::round(dst.x), top = std::round(dst.y);
            dst = {left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
            if (dst.w <= 0 || dst.h <= 0) continue;
        }
        if (nine && Misses(TurnedBounds(piece.dest, pivot, draw.rotationDegrees), area)) continue;
        if (blend == SDL_BLENDMODE_NONE && sprite.texture()->filterMode() == FilterMode::Point && src.w == 1 &&
            src.h == 1 && StretchesWhole(dst)) {
            // One pixel spread without smoothing is one colour.
            const Color32 c = sprite.texture()->pixels().At(src.x, src.y);
            if (const SdlStretchCache::Plain plain = SdlStretchCache::Plain::Of(c.r, c.g, c.b, c.a); plain.is) {
                FillPlain(plain, draw.tint, dst);
                continue;
            }
        }
        SdlStretchCache::Plain plain;
        if (upright && sprite.texture()->filterMode() == FilterMode::Bilinear)
            if (SDL_Texture* stretched = StretchedFor(sprite, src, dst, &plain)) {
                // The stretch of an opaque part of a picture (the middle of a framed panel) is opaque too.
                const bool copy = plain.opaque && Channel(draw.tint.a) == 255;
                if (plain.is && copy) {
                    FillPlain(plain, draw.tint, dst);
                    continue;
                }
                SDL_SetTextureColorMod(stretched, Channel(draw.tint.r), Channel(draw.tint.g), Channel(draw.tint.b));
                SDL_SetTextureAlphaMod(stretched, Channel(draw.tint.a));
                SDL_SetTextureBlendMode(stretched, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopyF(handle, stretched, nullptr, &dst);
                continue;
            }
        const SDL_FPoint centre{pivot.x - piece.dest.x, pivot.y - piece.dest.y};
        SDL_RenderCopyExF(handle, texture, &src, &dst, draw.rotationDegrees, &centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

bool SdlRenderer::StretchesWhole(const SDL_FRect& dest) const {
    // SDL places a copy on whole pixels by cutting the fractions off.
    const SDL_Rect target{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                          static_cast<int>(dest.h)};
    if (target.w <= 0 || target.h <= 0) return false;
    // A copy that sticks out of the screen is stretched whole and then cut; one inside the screen is cut
    // by the clip before it is stretched (a one-pixel picture cut so can come to nothing at all).
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(handle, &w, &h);
    const bool outsideScreen = target.x < 0 || target.y < 0 || target.x + target.w > w || target.y + target.h > h;
    if (outsideScreen || clips.empty()) return true;
    const SDL_Rect clip = ClipPixels(clips.back());
    return target.x >= clip.x && target.y >= clip.y && target.x + target.w <= clip.x + clip.w &&
           target.y + target.h <= clip.y + clip.h;
}

SDL_Texture* SdlRenderer::StretchedFor(const Sprite& sprite, const SDL_Rect& source, const SDL_FRect& dest,
                                       SdlStretchCache::Plain* plain) {
    const int width = static_cast<int>(dest.w), height = static_cast<int>(dest.h);
    if (!stretches || (width == source.w && height == source.h) || !StretchesWhole(dest)) return nullptr;
    return stretches->Get(sprite.texture(), {source.x, source.y, source.w, source.h}, width, height, plain);
}

void SdlRenderer::FillPlain(const SdlStretchCache::Plain& plain, Color tint, const SDL_FRect& dest) {
    // An opaque copy tints each channel by its share: a full channel becomes the tint's, an empty one stays 0.
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(handle, plain.r ? Channel(tint.r) : 0, plain.g ? Channel(tint.g) : 0,
                           plain.b ? Channel(tint.b) : 0, 255);
    SDL_RenderFillRectF(handle, &dest);
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND);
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
    const SDL_Rect rect = ClipPixels(clips.back());
    SDL_RenderSetClipRect(handle, &rect);
}

Rect SdlRenderer::visibleArea() const {
    if (!clips.empty()) return clips.back();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(handle, &w, &h);
    return {0, 0, static_cast<float>(w), static_cast<float>(h)};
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
