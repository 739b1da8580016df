#pragma once
// A picture in memory: RGBA bytes, rows from the top, straight (not premultiplied) alpha. What the screen
// shows is read back into one, painted sprites and rendered texts are made as one, and PNG and JPG files
// are written from and read into one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return Color::FromRGBA8(r, g, b, a); }
};

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    PixelImage() = default;
    PixelImage(int w, int h);  // transparent black
    bool empty() const { return width <= 0 || height <= 0; }
    Color32 At(int x, int y) const;  // (0, 0) is the top-left pixel; outside gives transparent black
    void Set(int x, int y, Color32 c);
    // The pixels of `area` (rows from the top), clipped to the picture: empty when none are inside.
    PixelImage Cut(RectInt area) const;
};

// How a PNG is packed: as small as SDL_image makes it, or quick to load (unfiltered rows, light compression:
// a picture loaded at every launch decodes in a third to a half of the time, for a file a little larger).
enum class PngPacking { Small, QuickToLoad };

// Encoders and decoders (SDL_image). The encoders give the file's bytes; the savers write them atomically
// (a save that fails half-way leaves any earlier file whole). JPG quality is 1..100.
std::vector<uint8_t> EncodePng(const PixelImage& image, PngPacking packing = PngPacking::Small);
std::vector<uint8_t> EncodeJpg(const PixelImage& image, int quality);
bool SavePng(const PixelImage& image, const std::string& path, PngPacking packing = PngPacking::Small);
bool SaveJpg(const PixelImage& image, const std::string& path, int quality);
std::optional<PixelImage> DecodeImage(const std::vector<uint8_t>& bytes);  // PNG, JPG, ...
// Starts SDL_image's PNG and JPG decoders once (SDL_image starts them on first use without a lock): call it on
// the main thread before a worker thread decodes.
void StartImageDecoding();
std::optional<PixelImage> LoadImageFile(const std::string& path);

}  // namespace engine
