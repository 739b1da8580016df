#pragma once
// A picture the renderer can draw: RGBA pixels kept in memory and handed to the renderer, which uploads
// them on first use (and again when they change). Textures are shared: sprites hold them, and a texture goes
// when the last sprite using it goes (the renderer notices and frees its copy).
#include <cstdint>
#include <memory>

#include "engine/render/PixelImage.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture final : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> Create(PixelImage pixels, FilterMode filter = FilterMode::Bilinear);

    int width() const { return image.width; }
    int height() const { return image.height; }
    const PixelImage& pixels() const { return image; }
    FilterMode filterMode() const { return filter; }

    // Replaces the pixels (a new picture may have another size); the renderer uploads them again.
    void SetPixels(PixelImage pixels);

    uint64_t id() const { return textureId; }        // unique for the run
    uint32_t version() const { return pixelVersion; }  // grows with every SetPixels

private:
    struct Token {};

public:
    Texture(Token, PixelImage pixels, FilterMode filter);

private:
    PixelImage image;
    FilterMode filter;
    uint64_t textureId;
    uint32_t pixelVersion = 1;
};

}  // namespace engine
