/*
 * Turns a JPEG file into a sprite in two stages: the reading side checks and decodes the bytes,
 * then the completion callback builds the texture and the sprite. The decoded picture passes
 * between them in the response's `product`. A fault text travels the same way, and an empty one
 * means success.
 */
#include "engine/render/PictureFiles.h"

#include <any>
#include <vector>

#include "engine/platform/MediaCheck.h"
#include "engine/platform/Web.h"
#include "engine/render/Texture.h"

namespace engine {

std::string CheckJpegPicture(std::span<const uint8_t> bytes, const PictureLimits& limits, PixelImage* decoded) {
    if (bytes.size() > limits.maxBytes) return "the picture is larger than " + std::to_string(limits.maxBytes) + " bytes";
    PictureSize size;
    // The structure and the side limit are checked before the decoder runs; the size found here
    // must then match the decoded picture's.
    if (std::string fault = CheckJpegStructure(bytes, limits.maxSide, &size); !fault.empty()) return fault;
    StartImageDecoding();
    std::optional<PixelImage> picture = DecodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (!picture || picture->width != size.width || picture->height != size.height) return "the JPEG picture does not decode";
    if (decoded) *decoded = std::move(*picture);
    return {};
}

void LoadJpegSprite(const std::string& path, const PictureLimits& limits, std::function<void(PictureLoad)> done) {
    StartImageDecoding();  // once, here on the main thread, before any worker decodes
    Web::ReadFile(
        path, limits.maxBytes,
        [limits](WebResponse& response) {
            PixelImage picture;
            std::string fault = CheckJpegPicture(response.body, limits, &picture);
            if (fault.empty()) response.product = std::move(picture);
            response.body.clear();
            return fault;
        },
        [done = std::move(done)](WebResponse response) {
            PictureLoad load;
            load.ok = response.ok;
            load.error = response.error;
            if (load.ok) {
                // Reached only when the response is ok. The cast needs the PixelImage that the
                // check stored in `product`, and would throw std::bad_any_cast without it.
                PixelImage picture = std::any_cast<PixelImage>(std::move(response.product));
                load.sprite = Sprite::Create(Texture::Create(std::move(picture)), {}, {0.5f, 0.5f}, 100.f);
            }
            if (done) done(std::move(load));
        });
}

}  // namespace engine
