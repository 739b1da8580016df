#pragma once
// What the window and the off-screen renderer share: drawing through an SDL_Renderer, the texture copies,
// the clip stack, and the frame kept as a list of its calls.
//
// A frame is not drawn as it is told, but kept: the calls since the clear are compared with the last frame's
// when the pixels are needed (Present, ReadPixels, or the next frame's clear). A frame that is the same call
// for call is not drawn at all; otherwise only the rectangles that the changed calls covered, in the last
// frame and in this one, are cleared and drawn again (every call that reaches them, clipped to them), and a
// frame that changed most of the screen is drawn whole. A call that an opaque picture drawn after it covers
// whole leaves no pixel of its own: it is neither compared nor drawn (a screen that slides over the one below,
// or the title over the scene being built behind it, costs only what shows). The pixels come out exactly as
// drawing the whole frame would give them. Engine-internal; the game sees only Renderer.
#include <memory>
#include <vector>

#include "engine/render/DrawRecord.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlStretchCache.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class DamageAreas;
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
    void RedrawWhole() override;
    const FrameReport& lastFrame() const override { return report; }
    int presentCount() const override { return presents; }

    // Uploaded textures still held (tests check that a dropped texture is freed).
    int cachedTextureCount() const;
    int stretchCount() const;  // stretched copies of pictures kept (the software renderer's)

protected:
    // Takes ownership of `renderer` (may be null: then nothing draws). `keepsPicture`: what is drawn stays
    // until drawn over (a surface in memory), so a frame may draw only what changed; otherwise (a window's
    // buffers, undefined once shown) a changed frame is drawn whole.
    void Attach(SDL_Renderer* renderer, bool keepsPicture);
    void Detach();
    // Draws what is kept and not drawn yet.
    void DrawPending();
    // What was drawn since the last call: nothing, areas, or the whole screen (`whole`); then forgets it.
    bool TakeShownChanges(std::vector<RectInt>& areas, bool& whole);
    void EndFrame();  // after presenting: frees the copies of textures that are gone
    SDL_Renderer* sdl() const { return handle; }
    void CountPresent() { ++presents; }
    // After a window's buffer was shown: it no longer holds the picture.
    void PictureShown();
    // Draws the frame again, whole, when the drawing surface does not hold it (a window's shown buffer).
    void EnsurePicture();
    // A frame begins (before its clear is kept): a window fits its drawing surface to its size here.
    virtual void BeginFrame() {}

private:
    // The recorded frame, drawn (for the frame's first drawing) against what the screen shows.
    void DrawFrame();
    // Marks the frame's calls that opaque pictures drawn after them cover whole.
    void FindHidden();
    // Where an opaque call surely sets every pixel (an empty box when it is no such call).
    RectInt CoveredBy(const RecordedDraw& call);
    bool IsHidden(std::size_t call) const { return call < frameHidden.size() && frameHidden[call]; }
    // Whether the two lists differ, and where (`areas`).
    bool FindChanges(DamageAreas& areas) const;
    // Grows the areas until no call whose pixels would change by being cut crosses an area's edge.
    bool SettleOnCuts(DamageAreas& areas) const;
    void DrawWhole();  // the clear and every call of the frame
    void DrawWholeList(std::size_t from);
    void DrawArea(const RectInt& area);
    void Execute(const RecordedDraw& call, const RectInt* area);
    void ExecuteSprite(const RecordedDraw& call, const RectInt* area);
    void ExecuteFill(const RecordedDraw& call);
    void SetClipFor(const RecordedDraw& call, const RectInt* area);
    // Whether cutting `call` at the edge of any area leaves its pixels inside the area as they are.
    bool CutsExactly(const RecordedDraw& call) const;
    // Whether SDL stretches a copy over `dest` whole and only then cuts it to the screen and the clip.
    bool StretchesWhole(const SDL_FRect& dest, const RecordedDraw& call) const;
    // The kept stretch that draws `source` of the call's texture over `dest` exactly as SDL would stretch it
    // there, or nullptr when SDL is to draw it itself. `now`: make it at once, even for a size met first.
    SDL_Texture* StretchedFor(const RecordedDraw& call, const std::shared_ptr<Texture>& texture, SDL_Texture* uploaded,
                              const SDL_Rect& source, const SDL_FRect& dest, SdlStretchCache::Plain* plain, bool now);
    // Draws a plain opaque picture tinted by `tint` over `dest` as a fill of the colour it comes to.
    void FillPlain(const SdlStretchCache::Plain& plain, Color tint, const SDL_FRect& dest);
    // One pixel of `colour`, tinted, blended over `dest`.
    void FillSeeThrough(Color32 colour, Color tint, const SDL_FRect& dest);
    RectInt screenBox() const;
    void ReadOutputSize();
    RectInt visibleBox() const;  // the screen, cut to the clip in force
    void NoteDrawn(const RectInt& area);
    bool clippedAway() const { return !clips.empty() && (clips.back().width <= 0 || clips.back().height <= 0); }
    static uint8_t Channel(float v);

    SDL_Renderer* handle = nullptr;
    RectInt output;  // the drawing size, read when attached and as each frame begins
    bool keeps = true;
    std::unique_ptr<SdlTextureCache> textures;
    std::unique_ptr<SdlStretchCache> stretches;
    int stillFrames = 0;              // frames in a row that drew nothing
    bool givesBack = false;           // the memory freed is handed back at the end of the frame
    std::vector<Rect> clips;  // each already intersected with the one below

    // The frame being told (since its clear) and the last whole frame the screen shows.
    std::vector<RecordedDraw> frame;
    bool frameCleared = false;   // the frame began with a clear: it describes the whole screen
    bool frameDrawn = false;     // its first drawing is done
    Color frameClear;
    std::size_t drawnUpTo = 0;   // the frame's calls already on the screen
    std::vector<RecordedDraw> shown;
    std::vector<bool> frameHidden;  // by call, once the frame is drawn: covered whole by a later opaque call
    std::vector<bool> shownHidden;
    Color shownClear;
    bool shownValid = false;     // `shown` is what the screen holds (or showed, for a window's buffers)
    bool pictureHeld = false;    // the drawing surface holds the picture now
    RectInt shownScreen;
    bool wholeNext = true;
    RectInt lastClip;            // the clip last given to SDL (`lastClipOn`), when `lastClipValid`
    bool lastClipOn = false;
    bool lastClipValid = false;

    // Drawn and not yet taken by the one who shows it.
    std::vector<RectInt> drawnAreas;
    bool drawnWhole = false;

    FrameReport report;
    int presents = 0;
};

}  // namespace engine
