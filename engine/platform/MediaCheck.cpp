/*
 * Walks the length-prefixed parts of a JPEG or an MP4 held in memory and answers with the first
 * rule broken, or an empty string. Both walks check a part's length against the bytes that remain
 * before they step over it, so the offset never passes the end. The big-endian readers check no
 * bounds themselves: a caller makes sure of the room first.
 */
#include "engine/platform/MediaCheck.h"

namespace engine {

namespace {

uint32_t Big16(std::span<const uint8_t> bytes, size_t at) { return (uint32_t{bytes[at]} << 8) | bytes[at + 1]; }

uint64_t Big32(std::span<const uint8_t> bytes, size_t at) {
    return (uint64_t{bytes[at]} << 24) | (uint64_t{bytes[at + 1]} << 16) | (uint64_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// The start-of-frame markers that carry the picture's size: C0..CF but DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(uint8_t marker) { return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC; }

}  // namespace

std::string CheckJpegStructure(std::span<const uint8_t> bytes, int maxSide, PictureSize* size) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) return "not a JPEG picture";
    if (bytes[bytes.size() - 2] != 0xFF || bytes[bytes.size() - 1] != 0xD9) return "the JPEG picture is cut short";
    size_t at = 2;
    while (true) {
        if (at + 4 > bytes.size() || bytes[at] != 0xFF) return "the JPEG picture's segments are damaged";
        const uint8_t marker = bytes[at + 1];
        // Steps a single byte, so that the last FF of a run still stands as the start of the
        // marker.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // None of these leads to a further segment that could be stepped over by its length, so
        // the search for the size ends here.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return "the JPEG picture has no frame header";
        const size_t length = Big16(bytes, at + 2);
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        if (length < 2 || at + 2 + length > bytes.size()) return "the JPEG picture's segments are damaged";
        if (IsFrameHeader(marker)) {
            // Eight bytes reach past the width, so the reads up to at + 8 stay inside the segment
            // checked above.
            if (length < 8) return "the JPEG picture's frame header is damaged";
            // Marker (2 bytes), length (2) and sample precision (1) come first, then the height
            // before the width; 04 38 reads as 4 * 256 + 56 = 1080.
            const int height = static_cast<int>(Big16(bytes, at + 5));
            const int width = static_cast<int>(Big16(bytes, at + 7));
            if (width <= 0 || height <= 0) return "the JPEG picture has no size";
            if (width > maxSide || height > maxSide)
                return "the JPEG picture is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels, more than " + std::to_string(maxSide) + " each way";
            if (size) *size = {width, height};
            return {};
        }
        at += 2 + length;
    }
}

std::string CheckMp4Structure(std::span<const uint8_t> bytes) {
    size_t at = 0;
    bool first = true, movie = false;
    while (at < bytes.size()) {
        if (bytes.size() - at < 8) return "the video is cut short";
        uint64_t boxSize = Big32(bytes, at);
        size_t header = 8;
        // A 32-bit size of 1 says that the real size follows the type as 64 bits, which makes the
        // header 16 bytes long.
        if (boxSize == 1) {
            if (bytes.size() - at < 16) return "the video is cut short";
            boxSize = (Big32(bytes, at + 8) << 32) | Big32(bytes, at + 12);
            header = 16;
        } else if (boxSize == 0) {
            boxSize = bytes.size() - at;  // to the end of the file
        }
        // The size includes the header. Without this check a 64-bit size of 0 would leave `at` in
        // place and the loop would never end.
        if (boxSize < header) return "the video's boxes are damaged";
        // Compared with what remains, because at + boxSize could wrap around for a huge 64-bit
        // size.
        if (boxSize > bytes.size() - at) return "the video is cut short";
        const std::string type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        if (first && type != "ftyp") return "not an MP4 video";
        first = false;
        movie = movie || type == "moov";
        at += static_cast<size_t>(boxSize);
    }
    // Still set only when there were no bytes at all.
    if (first) return "not an MP4 video";
    if (!movie) return "the video has no movie header";
    return {};
}

}  // namespace engine
