/*
 * Converts float colours to bytes and reads or writes single pixels in a row-by-row RGBA buffer,
 * where reads outside the picture give transparent black and writes there do nothing.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>

namespace engine {

namespace {
// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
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

}  // namespace engine
