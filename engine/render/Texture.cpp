/*
 * Holds a picture whose pixels are in one of three places: not made yet (`make`), here (`image`),
 * or with a keeper (`held`). Readers go through MakePixels first and then ask the keeper if there
 * is one. The size is known in all three states.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Ids count up and are not reused, so a table keyed by id does not mistake a new texture for a
// dead one.
std::atomic<uint64_t> nextTextureId{1};
}

std::shared_ptr<Texture> Texture::Create(PixelImage pixels, FilterMode filter) {
    return std::make_shared<Texture>(Token{}, std::move(pixels), filter);
}

std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, std::function<PixelImage()> make, FilterMode filter) {
    return std::make_shared<Texture>(Token{}, width, height, std::move(make), filter);
}

Texture::Texture(Token, PixelImage pixels, FilterMode filterMode)
    : image(std::move(pixels)), size{0, 0, image.width, image.height}, filter(filterMode), textureId(nextTextureId++) {}

Texture::Texture(Token, int width, int height, std::function<PixelImage()> makePixels, FilterMode filterMode)
    : make(std::move(makePixels)), size{0, 0, width, height}, filter(filterMode), textureId(nextTextureId++) {}

void Texture::MakePixels() const {
    if (!make) return;
    // The maker is cleared before it runs, so a read of this texture from inside it does not start
    // it again.
    const std::function<PixelImage()> making = std::move(make);
    make = nullptr;
    image = making();
    if (image.width != size.width || image.height != size.height) {
        Log::Warning("A picture of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                     " came out " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                     "; it is shown transparent");
        image = PixelImage(size.width, size.height);
    }
}

const PixelImage& Texture::pixels() const {
    MakePixels();
    if (held) {
        // The pixels must be fetched before Release. The version stays the same, since the content
        // has not changed.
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
    MakePixels();
    const RectInt inside{left, top, right - left, bottom - top};
    if (held) return held->KeptPixels(*this, inside);
    return image.Cut(inside);
}

void Texture::SetPixels(PixelImage pixels) {
    // The keeper's pixels are dropped unread, as they are about to be replaced; the higher version
    // tells caches to upload again.
    if (held) held->Release(*this);
    held = nullptr;
    make = nullptr;
    image = std::move(pixels);
    size = {0, 0, image.width, image.height};
    ++pixelVersion;
}

void Texture::HandOver(PixelKeeper& holder) {
    MakePixels();
    // Without pixels, or with a keeper already set, nothing changes, so the caller has to check
    // keeper() afterwards.
    if (held || image.empty()) return;
    held = &holder;
    image = PixelImage();
}

void Texture::TakeBack(PixelImage pixels) {
    held = nullptr;
    image = std::move(pixels);
}

}  // namespace engine
