/*
 * Numbers textures from an atomic counter and counts each change of pixels, while the id stays the
 * same.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

std::shared_ptr<Texture> Texture::Create(PixelImage pixels, FilterMode filter) {
    // make_shared needs a public constructor; the private Token keeps other code from calling it.
    return std::make_shared<Texture>(Token{}, std::move(pixels), filter);
}

Texture::Texture(Token, PixelImage pixels, FilterMode filterMode)
    : image(std::move(pixels)), filter(filterMode), textureId(nextTextureId++) {}

void Texture::SetPixels(PixelImage pixels) {
    image = std::move(pixels);
    ++pixelVersion;
}

}  // namespace engine
