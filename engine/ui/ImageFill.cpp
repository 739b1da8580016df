/*
 * Works out which part of a picture a fill amount shows, in two unrelated ways. A straight fill
 * trims rectangles: the texture part and the drawn part shrink by the same share, so the picture
 * is uncovered, not squeezed. A radial fill builds new pixels instead, passing each pixel's offset
 * from the area's centre through the coverage function and scaling its alpha by the result.
 */
#include "engine/ui/ImageFill.h"

#include <cmath>

namespace engine {

FillPiece StraightFill(Rect spriteRect, Rect local, FillMethod method, int origin, float amount) {
    const float t = Mathf::Clamp01(amount);
    FillPiece piece{spriteRect, local};
    if (method == FillMethod::Horizontal) {
        piece.spriteRect.width *= t;
        piece.localRect.width *= t;
        if (origin == FillOriginRight) {
            // Both rectangles move along with the kept part: a quarter of an 80-wide picture
            // filled from the right starts 60 in and is 20 wide.
            piece.spriteRect.x += spriteRect.width * (1 - t);
            piece.localRect.x += local.width * (1 - t);
        }
    } else if (method == FillMethod::Vertical) {
        piece.spriteRect.height *= t;
        piece.localRect.height *= t;
        // Texture rows run from the top, the rectangle's y from the bottom.
        if (origin == FillOriginTop)
            piece.localRect.y += local.height * (1 - t);
        else
            piece.spriteRect.y += spriteRect.height * (1 - t);
    }
    return piece;
}

float RadialFillCoverage(Vector2 offset, int origin, bool clockwise, float amount) {
    if (amount >= 1) return 1;
    if (amount <= 0) return 0;
    constexpr float twoPi = 2 * Mathf::PI;
    const float start = (origin == Origin360Right ? 0.f : origin == Origin360Top ? 0.5f : origin == Origin360Left ? 1.f : -0.5f) * Mathf::PI;
    const float angle = std::atan2(offset.y, offset.x);
    float swept = clockwise ? start - angle : angle - start;
    // fmod keeps the sign of its input, so a negative angle needs a full turn added to land in
    // 0..2π.
    swept = std::fmod(swept, twoPi);
    if (swept < 0) swept += twoPi;
    // Arc length in pixels from each edge of the wedge gives a one-pixel soft edge at any radius.
    const float radius = std::fmax(offset.Magnitude(), 0.5f);
    const float fromEnd = (amount * twoPi - swept) * radius;
    const float fromStart = swept * radius;
    return Mathf::Clamp01(std::fmin(fromEnd, fromStart) + 0.5f);
}

PixelImage RadialFillPixels(const PixelImage& source, RectInt area, int origin, bool clockwise, float amount) {
    PixelImage out(area.width, area.height);
    const float cx = area.width / 2.f, cy = area.height / 2.f;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            Color32 c = source.At(area.x + x, area.y + y);
            // Measured from pixel centres, with y flipped because rows count downwards and the
            // angles expect y up.
            const Vector2 offset{x + 0.5f - cx, cy - (y + 0.5f)};
            c.a = static_cast<uint8_t>(std::lround(c.a * RadialFillCoverage(offset, origin, clockwise, amount)));
            out.Set(x, y, c);
        }
    return out;
}

}  // namespace engine
