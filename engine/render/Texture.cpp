#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

std::shared_ptr<Texture> Texture::Create(PixelImage pixels, FilterMode filter) {
    return std::make_shared<Texture>(Token{}, std::move(pixels), filter);
}

Texture::Texture(Token, PixelImage pixels, FilterMode filterMode)
    : image(std::move(pixels)), size{0, 0, image.width, image.height}, filter(filterMode), textureId(nextTextureId++) {}

const PixelImage& Texture::pixels() const {
    if (held) {
        image = held->KeptPixels(*this, size);
        held->Release(*this);
        held = nullptr;
    }
    return image;
}

PixelImage Texture::Area(RectInt area) const {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, size.width), bottom = std::min(area.y + area.height, size.height);
    if (right <= left || bottom <= top) return {};
    const RectInt inside{left, top, right - left, bottom - top};
    if (held) return held->KeptPixels(*this, inside);
    PixelImage part(inside.width, inside.height);
    for (int y = 0; y < inside.height; ++y)
        std::memcpy(&part.rgba[static_cast<std::size_t>(y) * inside.width * 4],
                    &image.rgba[(static_cast<std::size_t>(top + y) * image.width + left) * 4],
                    static_cast<std::size_t>(inside.width) * 4);
    return part;
}

void Texture::SetPixels(PixelImage pixels) {
    if (held) held->Release(*this);
    held = nullptr;
    image = std::move(pixels);
    size = {0, 0, image.width, image.height};
    ++pixelVersion;
}

void Texture::HandOver(PixelKeeper& holder) {
    if (held || image.empty()) return;
    held = &holder;
    image = PixelImage();
}

void Texture::TakeBack(PixelImage pixels) {
    held = nullptr;
    image = std::move(pixels);
}

}  // namespace engine
