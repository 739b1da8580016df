/*
 * Cuts pictures out of a shared sheet, holding its decoded pixels only while they are of use. Cut
 * decodes the PNG bytes again when the pixels were dropped, and lets go of both after the last
 * expected picture. A global list of weak references lets ReleaseIdleSheets find sheets with
 * pixels without keeping them alive. Each sheet has its own lock, and the list has another.
 */
#include "engine/render/PackedSheet.h"

#include <optional>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The sheets that hold decoded pixels now.
struct DecodedSheets {
    std::mutex guard;
    std::vector<std::weak_ptr<PackedSheet>> sheets;
};

DecodedSheets& Decoded() {
    static DecodedSheets list;
    return list;
}

void Track(const std::shared_ptr<PackedSheet>& sheet) {
    DecodedSheets& list = Decoded();
    std::lock_guard lock(list.guard);
    list.sheets.push_back(sheet);
}

}  // namespace

std::shared_ptr<PackedSheet> PackedSheet::Create(std::string path, std::vector<uint8_t> png, PixelImage decoded,
                                                 int pictures) {
    auto sheet = std::make_shared<PackedSheet>(Token{}, std::move(path), std::move(png), std::move(decoded), pictures);
    if (sheet->holdsPixels()) Track(sheet);
    return sheet;
}

PackedSheet::PackedSheet(Token, std::string sheetPath, std::vector<uint8_t> bytes, PixelImage pixels, int pictures)
    : path(std::move(sheetPath)), png(std::move(bytes)), decoded(std::move(pixels)), waiting(pictures),
      lastCut(Clock::now()) {}

PixelImage PackedSheet::Cut(RectInt area) {
    bool decodedAgain = false;
    PixelImage piece;
    {
        std::lock_guard lock(guard);
        if (decoded.empty() && !png.empty()) {
            if (std::optional<PixelImage> again = DecodeImage(png)) {
                decoded = std::move(*again);
                decodedAgain = true;
            }
        }
        piece = decoded.Cut(area);
        if (piece.width != area.width || piece.height != area.height) {
            Log::Warning("A picture of the sheet '" + path + "' cannot be cut from it");
            piece = PixelImage();
        }
        lastCut = Clock::now();
        // With two pictures expected, the first cut leaves 1 and the second reaches 0 and frees
        // everything. A failed cut counts too. A sheet created with 0 never gets here.
        if (waiting > 0 && --waiting == 0) {
            // Every picture is out: nothing is left to cut.
            decoded = PixelImage();
            // Assigning a new vector gives the memory back; clear() would keep the capacity.
            png = std::vector<uint8_t>();
            decodedAgain = false;
        }
    }
    // Must wait until the sheet's lock is released: ReleaseIdleSheets locks the list and then the
    // sheet, so taking them here in the opposite order could deadlock.
    if (decodedAgain) Track(shared_from_this());
    return piece;
}

bool PackedSheet::holdsPixels() const {
    std::lock_guard lock(guard);
    return !decoded.empty();
}

bool PackedSheet::holdsBytes() const {
    std::lock_guard lock(guard);
    return !png.empty();
}

std::size_t PackedSheet::ReleaseIfIdle(Clock::time_point now) {
    std::lock_guard lock(guard);
    // Each cut restarts the idle time, so a sheet still in use keeps its pixels.
    if (decoded.empty() || now - lastCut < kKeepDecoded) return 0;
    const std::size_t bytes = decoded.rgba.size();
    decoded = PixelImage();
    return bytes;
}

std::size_t ReleaseIdleSheets(PackedSheet::Clock::time_point now) {
    DecodedSheets& list = Decoded();
    std::lock_guard lock(list.guard);
    std::size_t freed = 0;
    std::erase_if(list.sheets, [&](const std::weak_ptr<PackedSheet>& entry) {
        const std::shared_ptr<PackedSheet> sheet = entry.lock();
        if (!sheet) return true;
        freed += sheet->ReleaseIfIdle(now);
        // A sheet cut too recently stays listed for a later call; one without pixels leaves, and
        // Cut lists it again if it decodes.
        return !sheet->holdsPixels();
    });
    return freed;
}

}  // namespace engine
