#pragma once
// JPEG pictures from files the game did not make itself in this run (the gallery cache, the level snapshots):
// checked and decoded off the main thread, and turned into a sprite on the main loop.
//
//   engine::LoadJpegSprite(path, {}, [image = engine::Ref<engine::Image>(image)](engine::PictureLoad load) {
//       if (load.ok && image) image->sprite = load.sprite;
//   });
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"

namespace engine {

struct PictureLimits {
    uint64_t maxBytes = 8u << 20;
    int maxSide = 4096;  // pixels, each way
};

struct PictureLoad {
    bool ok = false;
    std::string error;  // why nothing was loaded
    std::shared_ptr<Sprite> sprite;  // the whole picture, pivot in the middle, 100 pixels per unit
};

// Why the bytes are not a whole JPEG within the limits that decodes; empty when they are one. `decoded`, when
// given, gets the picture. Safe on any thread.
std::string CheckJpegPicture(std::span<const uint8_t> bytes, const PictureLimits& limits, PixelImage* decoded = nullptr);

// Reads, checks and decodes the file off the main thread; `done` runs once on the main loop.
void LoadJpegSprite(const std::string& path, const PictureLimits& limits, std::function<void(PictureLoad)> done);

}  // namespace engine
