#pragma once
// Engine-internal: the PNG encoder behind PngPacking::QuickToLoad (libpng, which SDL_image does not let
// choose its row filters or compression).
#include <cstdint>
#include <vector>

#include "engine/render/PixelImage.h"

namespace engine {

// Empty when the picture cannot be encoded.
std::vector<uint8_t> EncodePngQuickToLoad(const PixelImage& image);

}  // namespace engine
