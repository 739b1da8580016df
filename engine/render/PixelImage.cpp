/*
 * Gives access to an RGBA picture held in memory: making colours into bytes, reading and writing
 * single pixels, and cutting out rectangles. Pixel (x, y) starts at byte (y * width + x) * 4,
 * worked out in size_t so that the product does not overflow an int.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>

namespace engine {

namespace {
// Clamping comes first, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded to
// 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }
}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

PixelImage::PixelImage(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)), rgba(static_cast<std::size_t>(width) * height * 4, 0) {}

Color32 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelImage::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

PixelImage PixelImage::Cut(RectInt area) const {
    // Each edge is clipped by itself: x -2 with width 5 keeps columns 0 to 2, a piece 3 wide.
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, width), bottom = std::min(area.y + area.height, height);
    if (right <= left || bottom <= top) return {};
    PixelImage piece;
    piece.width = right - left;
    piece.height = bottom - top;
    // Row by row, with no clearing first: launches cut many pictures.
    const std::size_t row = static_cast<std::size_t>(piece.width) * 4;
    piece.rgba.reserve(row * static_cast<std::size_t>(piece.height));
    for (int line = top; line < bottom; ++line) {
        const uint8_t* start = &rgba[(static_cast<std::size_t>(line) * width + left) * 4];
        piece.rgba.insert(piece.rgba.end(), start, start + row);
    }
    return piece;
}

}  // namespace engine
