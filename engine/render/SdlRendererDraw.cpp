// How a kept call reaches SDL: its pieces (a framed picture is cut into nine), each copied, stretched from a
// kept copy, or filled as one colour; and which of them would come out otherwise if cut at an area's edge.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/NineSlice.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlStretchCache.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// How far past the drawing area a piece may reach and still leave no pixel: SDL cuts the float rectangle
// to whole pixels (less than one pixel either way) and a turned piece lands within a pixel or two of its
// exact bounds.
constexpr float kCullMargin = 4;

bool Misses(Rect box, Rect area) {
    return box.x >= area.x + area.width + kCullMargin || box.x + box.width <= area.x - kCullMargin ||
           box.y >= area.y + area.height + kCullMargin || box.y + box.height <= area.y - kCullMargin;
}

Rect Intersect(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

Rect ToRect(const RectInt& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width), static_cast<float>(r.height)};
}

// Calls `each(source, dest)` for every piece of the call that can show inside `visible`, placed as SDL gets it.
template <class Each> void ForEachPiece(const RecordedDraw& call, const Rect& visible, Each each) {
    const SpriteDraw& draw = call.draw;
    // Every piece turns about the one pivot of the whole picture, so a rotated nine-slice stays whole.
    const Vector2 pivot{draw.dest.x + draw.pivot.x * draw.dest.width, draw.dest.y + draw.pivot.y * draw.dest.height};
    // A board taller than the screen has most of its bubbles above or below it; the software renderer
    // would still scale each of them into a scratch picture before finding that nothing shows.
    if (Misses(TurnedBox(draw.dest, pivot, draw.rotationDegrees), visible)) return;
    SlicePiece single{call.source, draw.dest};
    std::vector<SlicePiece> sliced;
    const bool nine = draw.nineSlice && !call.border.IsZero();
    if (nine) sliced = SliceSprite(call.source, call.border, draw.dest, draw.borderScale);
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
        if (nine && Misses(TurnedBox(piece.dest, pivot, draw.rotationDegrees), visible)) continue;
        each(src, dst, pivot, piece.dest);
    }
}

}  // namespace

uint8_t SdlRenderer::Channel(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

void SdlRenderer::Execute(const RecordedDraw& call, const RectInt* area) {
    SetClipFor(call, area);
    if (call.kind == RecordedDraw::Kind::Fill) ExecuteFill(call);
    else ExecuteSprite(call, area);
}

void SdlRenderer::SetClipFor(const RecordedDraw& call, const RectInt* area) {
    const bool on = call.clipped || area;
    RectInt want;
    if (on) {
        want = call.clipped ? ClipPixelBox(call.clip) : screenBox();
        if (area) want = Boxes::Intersect(want, *area);
    }
    if (lastClipValid && lastClipOn == on && (!on || want == lastClip)) return;
    const SDL_Rect rect{want.x, want.y, want.width, want.height};
    SDL_RenderSetClipRect(handle, on ? &rect : nullptr);
    lastClip = want;
    lastClipOn = on;
    lastClipValid = true;
}

void SdlRenderer::ExecuteFill(const RecordedDraw& call) {
    const Color color = call.draw.tint;
    SDL_SetRenderDrawColor(handle, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    const SDL_FRect rect{call.draw.dest.x, call.draw.dest.y, call.draw.dest.width, call.draw.dest.height};
    SDL_RenderFillRectF(handle, &rect);
}

void SdlRenderer::ExecuteSprite(const RecordedDraw& call, const RectInt* area) {
    const std::shared_ptr<Texture> source = call.texture.lock();
    bool opaque = false;
    SDL_Texture* texture = source ? textures->Get(source, &opaque) : nullptr;
    if (!texture) return;
    const SpriteDraw& draw = call.draw;
    const Texture& picture = *source;
    SDL_SetTextureColorMod(texture, Channel(draw.tint.r), Channel(draw.tint.g), Channel(draw.tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(draw.tint.a));
    const bool upright = draw.rotationDegrees == 0 && !draw.flipX && !draw.flipY;
    // Blending a fully opaque picture leaves exactly its own pixels, so an upright one is copied instead,
    // which is many times cheaper (a turned copy takes another way through SDL, which keeps blending).
    const SDL_BlendMode blend = upright && opaque && Channel(draw.tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, blend);
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    const RectInt screen = screenBox();
    Rect visible = call.clipped ? call.clip : ToRect(screen);
    if (area) visible = Intersect(visible, ToRect(*area));

    ForEachPiece(call, visible, [&](const SDL_Rect& src, const SDL_FRect& dst, Vector2 pivot, const Rect& pieceDest) {
        if (blend == SDL_BLENDMODE_NONE && picture.filterMode() == FilterMode::Point && src.w == 1 && src.h == 1 &&
            StretchesWhole(dst, call)) {
            // One pixel spread without smoothing is one colour.
            const Color32 c = picture.Area({src.x, src.y, 1, 1}).At(0, 0);
            if (const SdlStretchCache::Plain plain = SdlStretchCache::Plain::Of(c.r, c.g, c.b, c.a); plain.is) {
                FillPlain(plain, draw.tint, dst);
                return;
            }
        }
        if (blend == SDL_BLENDMODE_BLEND && picture.filterMode() == FilterMode::Point && src.w == 1 && src.h == 1 &&
            draw.rotationDegrees == 0 && StretchesWhole(dst, call)) {
            // A see-through pixel spread over a rectangle (the interface's plain shades) is one colour too, and
            // filled so: SDL would cut the one source pixel to nothing where an area's edge cuts the copy.
            FillSeeThrough(picture.Area({src.x, src.y, 1, 1}).At(0, 0), draw.tint, dst);
            return;
        }
        SdlStretchCache::Plain plain;
        if (upright && picture.filterMode() == FilterMode::Bilinear) {
            // Cut at an area's edge, SDL's own stretch would sample the picture differently: the kept one is
            // made at once for such a piece.
            const bool cut = area && !Boxes::Inside(Boxes::Around({dst.x, dst.y, dst.w, dst.h}, 1), *area);
            if (SDL_Texture* stretched = StretchedFor(call, source, texture, src, dst, &plain, cut)) {
                // The stretch of an opaque part of a picture (the middle of a framed panel) is opaque too.
                const bool copy = plain.opaque && Channel(draw.tint.a) == 255;
                if (plain.is && copy) {
                    FillPlain(plain, draw.tint, dst);
                    return;
                }
                SDL_SetTextureColorMod(stretched, Channel(draw.tint.r), Channel(draw.tint.g), Channel(draw.tint.b));
                SDL_SetTextureAlphaMod(stretched, Channel(draw.tint.a));
                SDL_SetTextureBlendMode(stretched, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopyF(handle, stretched, nullptr, &dst);
                return;
            }
        }
        const SDL_FPoint centre{pivot.x - pieceDest.x, pivot.y - pieceDest.y};
        SDL_RenderCopyExF(handle, texture, &src, &dst, draw.rotationDegrees, &centre, static_cast<SDL_RendererFlip>(flip));
    });
}

bool SdlRenderer::CutsExactly(const RecordedDraw& call) const {
    if (call.kind == RecordedDraw::Kind::Fill) return true;
    const SpriteDraw& draw = call.draw;
    // SDL turns or mirrors a picture in a scratch picture of its own and copies that pixel for pixel.
    if (draw.rotationDegrees != 0 || draw.flipX || draw.flipY) return true;
    const RectInt screen = screenBox();
    const bool point = call.filter == FilterMode::Point;
    bool exact = true;
    ForEachPiece(call, call.clipped ? call.clip : ToRect(screen), [&](const SDL_Rect& src, const SDL_FRect& dst, Vector2, const Rect&) {
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        // Copied at its own size; or one pixel spread without smoothing, which is one colour everywhere.
        if ((src.w == w && src.h == h) || (point && src.w == 1 && src.h == 1)) return;
        // Reaching past the screen, it is stretched whole into a scratch picture first.
        const RectInt target{static_cast<int>(dst.x), static_cast<int>(dst.y), w, h};
        if (!Boxes::Inside(target, screen)) return;
        // Drawn from a kept stretch, made at once when cut.
        if (!point && stretches && StretchesWhole(dst, call)) return;
        exact = false;
    });
    return exact;
}

bool SdlRenderer::StretchesWhole(const SDL_FRect& dest, const RecordedDraw& call) const {
    // SDL places a copy on whole pixels by cutting the fractions off.
    const SDL_Rect target{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                          static_cast<int>(dest.h)};
    if (target.w <= 0 || target.h <= 0) return false;
    // A copy that sticks out of the screen is stretched whole and then cut; one inside the screen is cut
    // by the clip before it is stretched (a one-pixel picture cut so can come to nothing at all).
    const bool outsideScreen = target.x < 0 || target.y < 0 || target.x + target.w > output.width || target.y + target.h > output.height;
    if (outsideScreen || !call.clipped) return true;
    const RectInt clip = ClipPixelBox(call.clip);
    return target.x >= clip.x && target.y >= clip.y && target.x + target.w <= clip.x + clip.width &&
           target.y + target.h <= clip.y + clip.height;
}

SDL_Texture* SdlRenderer::StretchedFor(const RecordedDraw& call, const std::shared_ptr<Texture>& texture,
                                       SDL_Texture* uploaded, const SDL_Rect& source, const SDL_FRect& dest,
                                       SdlStretchCache::Plain* plain, bool now) {
    const int width = static_cast<int>(dest.w), height = static_cast<int>(dest.h);
    if (!stretches || (width == source.w && height == source.h) || !StretchesWhole(dest, call)) return nullptr;
    return stretches->Get(texture, uploaded, {source.x, source.y, source.w, source.h}, width, height, plain, now);
}

void SdlRenderer::FillPlain(const SdlStretchCache::Plain& plain, Color tint, const SDL_FRect& dest) {
    // An opaque copy tints each channel by its share: a full channel becomes the tint's, an empty one stays 0.
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(handle, plain.r ? Channel(tint.r) : 0, plain.g ? Channel(tint.g) : 0,
                           plain.b ? Channel(tint.b) : 0, 255);
    SDL_RenderFillRectF(handle, &dest);
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillSeeThrough(Color32 colour, Color tint, const SDL_FRect& dest) {
    // The copy's own mix: each channel of the pixel scaled by the tint's.
    const auto mix = [](uint8_t channel, float by) { return static_cast<uint8_t>((channel * Channel(by) + 127) / 255); };
    SDL_SetRenderDrawColor(handle, mix(colour.r, tint.r), mix(colour.g, tint.g), mix(colour.b, tint.b), mix(colour.a, tint.a));
    SDL_RenderFillRectF(handle, &dest);
}

}  // namespace engine
