#pragma once
// Engine-internal: the PNG encoder behind PngPacking::QuickToLoad (libpng, which SDL_image does not let
// choose its row filters or compression), and the start of SDL_image's PNG decoder.
#include <cstdint>
#include <vector>

#include "engine/render/PixelImage.h"

namespace engine {

// Empty when the picture cannot be encoded.
std::vector<uint8_t> EncodePngQuickToLoad(const PixelImage& image);

// Starts SDL_image's PNG decoder once, on the calling thread, so that threads decoding at once afterwards
// find it started (SDL_image starts it on first use without a lock).
void StartPngDecoding();

}  // namespace engine
