// PNG and JPG through SDL_image, in memory, so that the files are written by the atomic file writer.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/PixelImage.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* OpenGrowingStream(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the vector, which must outlive it. The callbacks capture nothing, as
    // SDL takes plain function pointers, so they find the vector through this field.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    // The encoders only append; a seek reports the current end so that they can ask where they are.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(ptr);
        bytes->insert(bytes->end(), from, from + size * num);
        // SDL expects the count of items, not bytes: 10 items of 4 bytes append 40 bytes and
        // return 10. A smaller number would read as a failed write.
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        // Frees the stream alone; the bytes stay with the caller.
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

// The surface points straight at the picture's pixels and does not own them, so the picture must
// outlive it, and freeing the surface leaves them in place. Rows are packed, four bytes a pixel.
SDL_Surface* WrapImage(const PixelImage& image) {
    // SDL only reads from the surface while encoding; the cast keeps the one copy.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
}

// Runs one encoder, a callable that returns 0 on success, over a surface and a stream that both
// end here. Failure of any step gives an empty vector, which is what the save functions test for.
template <class Encode>
std::vector<uint8_t> EncodeWith(const PixelImage& image, const char* what, Encode encode) {
    std::vector<uint8_t> bytes;
    if (image.empty()) {
        Log::Error(std::string("Cannot encode an empty picture as ") + what);
        return bytes;
    }
    SDL_Surface* surface = WrapImage(image);
    SDL_RWops* stream = surface ? OpenGrowingStream(bytes) : nullptr;
    if (!surface || !stream || encode(surface, stream) != 0) {
        // Logged before the cleanup below, whose SDL calls could replace the error text.
        Log::Error(std::string("Encoding ") + what + " failed: " + SDL_GetError());
        // An encoder may fail after writing part of its output; that part must not pass for a
        // picture.
        bytes.clear();
    }
    if (stream) SDL_RWclose(stream);
    if (surface) SDL_FreeSurface(surface);
    return bytes;
}

// Takes over the surface and frees it on every path, so callers must not touch it afterwards.
// Null, meaning a failed load, becomes nullopt.
std::optional<PixelImage> FromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    // SDL_image gives RGBA pictures in this layout already; anything else (a palette, RGB, grey) is converted.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the result is checked, so a failed conversion does not leak the source.
        SDL_FreeSurface(loaded);
        if (!rgba) return std::nullopt;
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.reserve(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because pitch, the distance between row starts, may exceed
        // width times four; the result has no padding.
        const auto* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        image.rgba.insert(image.rgba.end(), from, from + row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::vector<uint8_t> EncodePng(const PixelImage& image, PngPacking packing) {
    if (packing == PngPacking::QuickToLoad) {
        std::vector<uint8_t> bytes = EncodePngQuickToLoad(image);
        if (bytes.empty()) Log::Error("Encoding PNG failed");
        return bytes;
    }
    // The 0 tells SDL_image to leave the stream open, since EncodeWith closes it; closing it twice
    // would free it twice.
    return EncodeWith(image, "PNG", [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

std::vector<uint8_t> EncodeJpg(const PixelImage& image, int quality) {
    // Out-of-range values are pulled in: 0 becomes 1 and 250 becomes 100.
    const int q = Mathf::Clamp(quality, 1, 100);
    return EncodeWith(image, "JPG", [q](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, q); });
}

bool SavePng(const PixelImage& image, const std::string& path, PngPacking packing) {
    auto bytes = EncodePng(image, packing);
    // An empty result skips the write, so a failed encoding leaves a file already at the path
    // alone.
    return !bytes.empty() && Files::WriteAllBytes(path, bytes);
}

bool SaveJpg(const PixelImage& image, const std::string& path, int quality) {
    auto bytes = EncodeJpg(image, quality);
    return !bytes.empty() && Files::WriteAllBytes(path, bytes);
}

void StartPngDecoding() {
    // A function-local static runs its initialiser once, on the first call, even with several
    // threads calling; later calls cost almost nothing.
    static const bool started = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)started;
}

void StartImageDecoding() {
    // PNG has its own start, so code that needs PNG alone can leave the JPG decoder unloaded.
    StartPngDecoding();
    static const bool started = (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) != 0;
    (void)started;
}

std::optional<PixelImage> DecodeImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    // The stream reads the caller's bytes in place, which works because decoding finishes before
    // this function returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not the load succeeds.
    return FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr);
}

std::optional<PixelImage> LoadImageFile(const std::string& path) {
    auto bytes = Files::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    // An unreadable file and an undecodable one both come back as nullopt.
    return DecodeImage(*bytes);
}

}  // namespace engine
