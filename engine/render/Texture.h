#pragma once
// A picture the renderer can draw: RGBA pixels handed to the renderer, which uploads them on first use (and
// again when they change). Textures are shared: sprites hold them, and a texture goes when the last sprite
// using it goes (the renderer notices and frees its copy).
//
// A renderer that keeps its copy in memory (the software one) takes the pixels over once they are uploaded,
// so that a picture is held once, not twice; reading them (pixels(), Area) still works and gives the same.
//
// A texture may also be made before its pixels (a picture of a baked atlas, cut from its sheet when it is
// first drawn or read): its size is known at once, and its pixels are made on the first ask for them.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/PixelImage.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture;

// Holds the pixels of textures that let go of their own: a renderer's copy of them.
class PixelKeeper {
public:
    virtual ~PixelKeeper() = default;
    // `area` of the texture's pixels, from the kept copy.
    virtual PixelImage KeptPixels(const Texture& texture, RectInt area) const = 0;
    // The texture holds its pixels itself again: the keeper no longer answers for them.
    virtual void Release(const Texture& texture) = 0;
};

class Texture final : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> Create(PixelImage pixels, FilterMode filter = FilterMode::Bilinear);
    // A `width` x `height` texture whose pixels `make` gives on the first ask for them (once; a picture of
    // another size is replaced by a transparent one, with a warning). Both sides must be above 0.
    static std::shared_ptr<Texture> CreateDeferred(int width, int height, std::function<PixelImage()> make,
                                                   FilterMode filter = FilterMode::Bilinear);

    int width() const { return size.width; }
    int height() const { return size.height; }
    // All the pixels (taken back from the renderer that kept them, when it did).
    const PixelImage& pixels() const;
    // A part of the pixels, clipped to the picture, without taking them back.
    PixelImage Area(RectInt area) const;
    FilterMode filterMode() const { return filter; }

    // Replaces the pixels (a new picture may have another size); the renderer uploads them again.
    void SetPixels(PixelImage pixels);

    uint64_t id() const { return textureId; }        // unique for the run
    uint32_t version() const { return pixelVersion; }  // grows with every SetPixels

    // For renderers: lets go of the pixels, which `holder` keeps from now on (when no other keeps them).
    void HandOver(PixelKeeper& holder);
    // For a keeper that goes: the pixels it kept come back.
    void TakeBack(PixelImage pixels);
    const PixelKeeper* keeper() const { return held; }
    // False while the pixels of a deferred texture have not been made yet.
    bool pixelsMade() const { return !make; }

private:
    struct Token {};

public:
    Texture(Token, PixelImage pixels, FilterMode filter);
    Texture(Token, int width, int height, std::function<PixelImage()> make, FilterMode filter);

private:
    void MakePixels() const;

    mutable std::function<PixelImage()> make;  // set until a deferred texture's pixels are made
    mutable PixelImage image;
    mutable PixelKeeper* held = nullptr;
    RectInt size;
    FilterMode filter;
    uint64_t textureId;
    uint32_t pixelVersion = 1;
};

}  // namespace engine
