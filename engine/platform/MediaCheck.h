#pragma once
// What a downloaded or cached picture or video must look like before the game keeps or shows it: checks of
// the file's structure that need no decoder, cheap enough to run on every file the cache is asked about.
// Each answers why the bytes are not such a file, or nothing when they are.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// A whole baseline or progressive JPEG: the start bytes FF D8 FF, well-formed segments up to the frame
// header that gives the picture's size (at most `maxSide` pixels each way), and the end marker FF D9 as the
// last two bytes (a cut-off download lacks it).
std::string CheckJpegStructure(std::span<const uint8_t> bytes, int maxSide, PictureSize* size = nullptr);

// A whole MP4: top-level boxes that fill the file exactly, the first an "ftyp" box, one of them the "moov"
// box (a cut-off download ends inside a box).
std::string CheckMp4Structure(std::span<const uint8_t> bytes);

}  // namespace engine
