#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DamageAreas.h"
#include "engine/render/InOrderMatch.h"
#include "engine/render/PackedSheet.h"
#include "engine/render/SdlStretchCache.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Past this many changed calls a frame is compared call by call at the same places (still correct, less
// tight): the search for the fewest changes costs their number squared.
constexpr int kMaxEdits = 192;
// Passes that grow the areas over calls that must not be cut; past them the frame is drawn whole.
constexpr int kSettlePasses = 8;
// Pixels let go of at the end of a frame worth handing the freed memory back for.
constexpr std::size_t kGiveBackBytes = std::size_t{1} << 20;
// Opaque pictures smaller than this hide too little to be worth looking under; of the others, the largest
// few are enough (a screen, a panel over it, the title over the scene behind).
constexpr int64_t kMinCoverPixels = 48 * 48;
constexpr std::size_t kMaxCovers = 8;

}  // namespace

SdlRenderer::SdlRenderer() = default;
SdlRenderer::~SdlRenderer() { Detach(); }

void SdlRenderer::Attach(SDL_Renderer* renderer, bool keepsPicture) {
    Detach();
    handle = renderer;
    keeps = keepsPicture;
    if (handle) {
        // Kept stretches only pay where the stretching is done on the processor, for every draw; there the
        // uploaded copies are in memory too, and the only ones kept.
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(handle, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        textures = std::make_unique<SdlTextureCache>(handle, software);
        if (software) stretches = std::make_unique<SdlStretchCache>(handle);
        SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND);
    }
    ReadOutputSize();
    // A new drawing surface holds nothing yet.
    shownValid = false;
    pictureHeld = false;
    wholeNext = true;
}

void SdlRenderer::Detach() {
    stretches.reset();  // the copies go before the renderer that made them
    textures.reset();
    if (handle) SDL_DestroyRenderer(handle);
    handle = nullptr;
    output = {};
}

int SdlRenderer::width() const { return output.width; }
int SdlRenderer::height() const { return output.height; }
RectInt SdlRenderer::screenBox() const { return output; }

void SdlRenderer::ReadOutputSize() {
    int w = 0, h = 0;
    if (handle) SDL_GetRendererOutputSize(handle, &w, &h);
    output = {0, 0, w, h};
}

void SdlRenderer::Clear(Color color) {
    if (!handle) return;
    DrawPending();
    // A new frame starts unclipped, as a frame drawn after an unbalanced push must not inherit it.
    if (!clips.empty()) {
        Log::Warning("A clip rectangle was left pushed at the end of the frame");
        clips.clear();
    }
    BeginFrame();
    ReadOutputSize();  // a window's may change between frames, never within one
    // The last frame, whole and drawn, is what the screen shows; one without a clear of its own drew over
    // whatever was there, so the screen is not known call by call any more.
    if (frameCleared) {
        shown.swap(frame);
        shownHidden.swap(frameHidden);
        shownClear = frameClear;
    }
    shownValid = shownValid && frameCleared;
    frame.clear();
    frameHidden.clear();
    frameCleared = true;
    frameDrawn = false;
    frameClear = color;
    drawnUpTo = 0;
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    if (!handle || clippedAway() || draw.tint.a <= 0 || draw.dest.width <= 0 || draw.dest.height <= 0) return;
    const std::shared_ptr<Texture>& texture = sprite.texture();
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    RecordedDraw call;
    call.kind = RecordedDraw::Kind::Sprite;
    call.clipped = !clips.empty();
    if (call.clipped) call.clip = clips.back();
    call.draw = draw;
    call.texture = texture;
    call.held = texture;
    call.textureId = texture->id();
    call.textureVersion = texture->version();
    call.filter = texture->filterMode();
    call.source = sprite.rect();
    call.border = sprite.border();
    const Vector2 pivot{draw.dest.x + draw.pivot.x * draw.dest.width, draw.dest.y + draw.pivot.y * draw.dest.height};
    // SDL places a copy on whole pixels within a pixel of its rectangle; a turned one lands within a
    // pixel or two of its exact bounds.
    const int margin = draw.rotationDegrees == 0 ? 2 : 4;
    call.bounds = Boxes::Intersect(Boxes::Around(TurnedBox(draw.dest, pivot, draw.rotationDegrees), margin), visibleBox());
    if (Boxes::Empty(call.bounds)) return;  // nothing of it can show
    call.Seal();
    frame.push_back(std::move(call));
}

void SdlRenderer::FillRect(Rect dest, Color color) {
    if (!handle || clippedAway() || color.a <= 0) return;
    RecordedDraw call;
    call.kind = RecordedDraw::Kind::Fill;
    call.clipped = !clips.empty();
    if (call.clipped) call.clip = clips.back();
    call.draw.dest = dest;
    call.draw.tint = color;
    // SDL fills from the whole pixel it cuts the corner to, at least one pixel each way.
    const Rect fill{dest.x, dest.y, std::max(dest.width, 1.f), std::max(dest.height, 1.f)};
    call.bounds = Boxes::Intersect(Boxes::Around(fill, 2), visibleBox());
    if (Boxes::Empty(call.bounds)) return;
    call.Seal();
    frame.push_back(std::move(call));
}

RectInt SdlRenderer::visibleBox() const {
    const RectInt screen = screenBox();
    return clips.empty() ? screen : Boxes::Intersect(screen, ClipPixelBox(clips.back()));
}

void SdlRenderer::PushClip(Rect screenRect) {
    const Rect outer = clips.empty() ? Rect{0, 0, 1e9f, 1e9f} : clips.back();
    const float left = std::max(outer.x, screenRect.x), top = std::max(outer.y, screenRect.y);
    const float right = std::min(outer.x + outer.width, screenRect.x + screenRect.width);
    const float bottom = std::min(outer.y + outer.height, screenRect.y + screenRect.height);
    clips.push_back({left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)});
}

void SdlRenderer::PopClip() {
    if (clips.empty()) {
        Log::Warning("PopClip without a pushed clip rectangle");
        return;
    }
    clips.pop_back();
}

void SdlRenderer::DrawPending() {
    if (!handle) return;
    if (frameCleared && !frameDrawn) {
        DrawFrame();
    } else if (drawnUpTo < frame.size()) {
        // Told after the frame was drawn (or without a clear): drawn over what is there, as told.
        for (std::size_t i = drawnUpTo; i < frame.size(); ++i) NoteDrawn(frame[i].bounds);
        DrawWholeList(drawnUpTo);
    }
    // Drawn, a call no longer holds its picture: a picture dropped since goes at once.
    for (std::size_t i = drawnUpTo; i < frame.size(); ++i) frame[i].held.reset();
    drawnUpTo = frame.size();
    // Calls without a clear of their own are drawn once and never compared: nothing needs them kept.
    if (!frameCleared) {
        frame.clear();
        drawnUpTo = 0;
    }
}

void SdlRenderer::DrawFrame() {
    frameDrawn = true;
    report = FrameReport{};
    report.calls = static_cast<int>(frame.size());
    FindHidden();
    const RectInt screen = screenBox();
    bool whole = wholeNext || !shownValid || !(shownScreen == screen) || !(shownClear == frameClear);
    DamageAreas areas(screen.width, screen.height);
    if (!whole) {
        if (!FindChanges(areas)) {
            shownValid = true;
            return;  // the same picture: nothing to draw, nothing to show
        }
        // A window's buffers hold no picture of their own once shown: a changed frame is drawn whole there.
        whole = !keeps || !pictureHeld || areas.WorthWholeScreen() || !SettleOnCuts(areas) || areas.WorthWholeScreen();
    }
    if (stretches) stretches->NextFrame();
    if (whole) {
        DrawWhole();
        report.drawn = FrameReport::Drawn::Whole;
        report.pixels = Boxes::Area(screen);
        drawnWhole = true;
        wholeNext = false;
    } else {
        report.drawn = FrameReport::Drawn::Areas;
        for (const RectInt& area : areas.areas()) {
            DrawArea(area);
            NoteDrawn(area);
            report.areas.push_back(area);
            report.pixels += Boxes::Area(area);
        }
    }
    pictureHeld = true;
    shownValid = true;
    shownScreen = screen;
}

RectInt SdlRenderer::CoveredBy(const RecordedDraw& call) {
    const SpriteDraw& draw = call.draw;
    if (call.kind != RecordedDraw::Kind::Sprite || Channel(draw.tint.a) != 255 || draw.rotationDegrees != 0 || draw.flipX ||
        draw.flipY || (draw.nineSlice && !call.border.IsZero()))
        return {};
    // SDL puts a copy on whole pixels by cutting the fractions off its corner and its size (a graphics
    // processor sets the pixels whose centres it covers): one pixel in from each side is set either way.
    const int left = static_cast<int>(std::floor(draw.dest.x)) + 1, top = static_cast<int>(std::floor(draw.dest.y)) + 1;
    const int right = static_cast<int>(std::floor(draw.dest.x + draw.dest.width)) - 1;
    const int bottom = static_cast<int>(std::floor(draw.dest.y + draw.dest.height)) - 1;
    if (right <= left || bottom <= top) return {};
    const RectInt box = Boxes::Intersect({left, top, right - left, bottom - top},
                                         call.clipped ? ClipPixelBox(call.clip) : screenBox());
    if (Boxes::Empty(box) || Boxes::Area(box) < kMinCoverPixels) return {};
    // Every pixel of the picture opaque and drawn at full strength: whatever was below is replaced.
    const std::shared_ptr<Texture> texture = call.texture.lock();
    bool opaque = false;
    if (!texture || !textures->Get(texture, &opaque) || !opaque) return {};
    return box;
}

void SdlRenderer::FindHidden() {
    frameHidden.assign(frame.size(), false);
    std::vector<RectInt> covers;  // of the calls after the one looked at
    for (std::size_t k = frame.size(); k-- > 0;) {
        const RecordedDraw& call = frame[k];
        if (std::any_of(covers.begin(), covers.end(), [&](const RectInt& cover) { return Boxes::Inside(call.bounds, cover); })) {
            frameHidden[k] = true;
            ++report.hidden;
            continue;
        }
        const RectInt cover = CoveredBy(call);
        if (Boxes::Empty(cover)) continue;
        if (covers.size() < kMaxCovers) {
            covers.push_back(cover);
            continue;
        }
        const auto smallest = std::min_element(covers.begin(), covers.end(), [](const RectInt& a, const RectInt& b) {
            return Boxes::Area(a) < Boxes::Area(b);
        });
        if (Boxes::Area(*smallest) < Boxes::Area(cover)) *smallest = cover;
    }
}

bool SdlRenderer::FindChanges(DamageAreas& areas) const {
    // Only what shows is compared: a call hidden in both frames changes nothing on the screen, and one hidden in
    // only one of them is under a cover that came or went, whose own change draws that place again.
    std::vector<std::size_t> oldShowing, newShowing;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (i >= shownHidden.size() || !shownHidden[i]) oldShowing.push_back(i);
    for (std::size_t j = 0; j < frame.size(); ++j)
        if (!IsHidden(j)) newShowing.push_back(j);
    std::vector<bool> keptOld, keptNew;
    MatchInOrder(
        oldShowing.size(), newShowing.size(),
        [&](std::size_t i, std::size_t j) { return shown[oldShowing[i]].SameAs(frame[newShowing[j]]); }, kMaxEdits,
        keptOld, keptNew);
    bool changed = false;
    // What a changed call covered, in the last frame or in this one, is drawn again from the clear up.
    for (std::size_t i = 0; i < oldShowing.size(); ++i)
        if (!keptOld[i]) {
            areas.Add(shown[oldShowing[i]].bounds);
            changed = true;
        }
    for (std::size_t j = 0; j < newShowing.size(); ++j)
        if (!keptNew[j]) {
            areas.Add(frame[newShowing[j]].bounds);
            changed = true;
        }
    return changed;
}

bool SdlRenderer::SettleOnCuts(DamageAreas& areas) const {
    for (int pass = 0; pass < kSettlePasses; ++pass) {
        bool grew = false;
        for (std::size_t i = 0; i < areas.areas().size() && !grew; ++i) {
            const RectInt area = areas.areas()[i];
            RectInt needed = area;
            for (std::size_t k = 0; k < frame.size(); ++k) {
                const RecordedDraw& call = frame[k];
                if (!IsHidden(k) && Boxes::Overlap(call.bounds, area) && !Boxes::Inside(call.bounds, area) && !CutsExactly(call))
                    needed = Boxes::Union(needed, call.bounds);
            }
            if (!(needed == area)) {
                areas.Grow(i, needed);
                grew = true;
            }
        }
        if (!grew) return true;
    }
    return false;
}

void SdlRenderer::DrawWholeList(std::size_t from) {
    for (std::size_t i = from; i < frame.size(); ++i)
        if (!IsHidden(i)) Execute(frame[i], nullptr);
}

void SdlRenderer::DrawArea(const RectInt& area) {
    // The clear, cut to the area: the clear colour set as it is, as SDL's clear sets it.
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(handle, &rect);
    lastClipValid = false;
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(handle, Channel(frameClear.r), Channel(frameClear.g), Channel(frameClear.b), Channel(frameClear.a));
    SDL_RenderFillRect(handle, &rect);
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND);
    for (std::size_t k = 0; k < frame.size(); ++k)
        if (!IsHidden(k) && Boxes::Overlap(frame[k].bounds, area)) Execute(frame[k], &area);
}

void SdlRenderer::NoteDrawn(const RectInt& area) {
    if (!drawnWhole && !Boxes::Empty(area)) drawnAreas.push_back(area);
}

bool SdlRenderer::TakeShownChanges(std::vector<RectInt>& areas, bool& whole) {
    whole = drawnWhole;
    areas.swap(drawnAreas);
    drawnAreas.clear();
    drawnWhole = false;
    if (whole) areas.clear();
    return whole || !areas.empty();
}

void SdlRenderer::PictureShown() {
    // A window's buffer is undefined once it has been shown.
    if (!keeps) pictureHeld = false;
}

void SdlRenderer::RedrawWhole() { wholeNext = true; }

void SdlRenderer::EnsurePicture() {
    // A window's buffer after it was shown: the frame is drawn again.
    if (!pictureHeld && frameCleared && handle) DrawWhole();
}

void SdlRenderer::DrawWhole() {
    lastClipValid = false;
    SDL_RenderSetClipRect(handle, nullptr);
    SDL_SetRenderDrawColor(handle, Channel(frameClear.r), Channel(frameClear.g), Channel(frameClear.b), Channel(frameClear.a));
    SDL_RenderClear(handle);
    DrawWholeList(0);
    pictureHeld = true;
}

PixelImage SdlRenderer::ReadPixels() {
    PixelImage image(width(), height());
    if (!handle || image.empty()) return image;
    DrawPending();
    EnsurePicture();
    // Read-back sees the whole screen.
    SDL_RenderSetClipRect(handle, nullptr);
    lastClipValid = false;
    if (SDL_RenderReadPixels(handle, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        Log::Warning(std::string("The screen could not be read back: ") + SDL_GetError());
    return image;
}

void SdlRenderer::EndFrame() {
    if (!textures) return;
    textures->Sweep();
    // Pictures read on other threads (the atlases read ahead at the launch) were held in those threads' heaps,
    // which keep freed memory for themselves: what the textures and the idle atlas sheets let go of is given
    // back to the system.
    if (textures->TakeLetGoBytes() + ReleaseIdleSheets() >= kGiveBackBytes) malloc_trim(0);
}

int SdlRenderer::cachedTextureCount() const { return textures ? textures->size() : 0; }

}  // namespace engine
