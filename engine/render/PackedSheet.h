#pragma once
// Engine-internal: a baked atlas sheet kept as its PNG file's bytes, from which the atlas's pictures are cut
// when each is first wanted (drawn or read), so that a run holds in memory the pictures it has shown, not
// every picture of every atlas it loaded. The sheet comes decoded (its load decodes it, which also checks it)
// and keeps its pixels while pictures are being cut from it; once no picture has been cut for a while it lets
// them go (ReleaseIdleSheets, once a frame) and decodes its bytes again for the next one. When every picture
// has been cut the bytes go too. Safe to use from several threads.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"

namespace engine {

class PackedSheet final : public std::enable_shared_from_this<PackedSheet> {
public:
    using Clock = std::chrono::steady_clock;
    // How long a sheet keeps its pixels after the last picture cut from it: the pictures a screen shows
    // first are wanted within a frame or two of each other.
    static constexpr Clock::duration kKeepDecoded = std::chrono::seconds(1);

    // `png` decodes to `decoded` (read from `path`, which messages name); `pictures` will be cut from it.
    static std::shared_ptr<PackedSheet> Create(std::string path, std::vector<uint8_t> png, PixelImage decoded,
                                               int pictures);

    // The pixels of `area`, which lies inside the sheet. Empty (with a warning) when the bytes no longer
    // decode, or the sheet has been cut `pictures` times already.
    PixelImage Cut(RectInt area);

    bool holdsPixels() const;
    bool holdsBytes() const;

    // Lets the pixels go when no picture has been cut since `now - kKeepDecoded`; the bytes freed.
    std::size_t ReleaseIfIdle(Clock::time_point now);

    struct Token {};
    PackedSheet(Token, std::string path, std::vector<uint8_t> png, PixelImage decoded, int pictures);

private:
    mutable std::mutex guard;
    std::string path;
    std::vector<uint8_t> png;
    PixelImage decoded;
    int waiting;                   // pictures not cut yet
    Clock::time_point lastCut;
};

// Every live sheet idle since `now - kKeepDecoded` lets its pixels go; the bytes freed.
std::size_t ReleaseIdleSheets(PackedSheet::Clock::time_point now = PackedSheet::Clock::now());

}  // namespace engine
