#pragma once
// The jigsaw gallery's catalogue "GalleryMeta.csv" as the game accepts it, from the content server or from
// the cache. Its texts name folders, files and request addresses, so every row is checked: "No" a whole
// number from 1 to 9999 equal to the row's place (the game uses picture numbers and catalogue indexes
// interchangeably), "Theme" one of the jigsaw themes. One bad row refuses the whole catalogue: dropping it
// would move every row after it to another index.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/CsvValue.h"

struct GalleryCatalogue final {
    GalleryCatalogue() = delete;

    static constexpr uint64_t kMaxBytes = 1u << 20;  // 9999 rows take about 250 KB
    static constexpr int kMaxNumber = 9999;

    struct Parsed {
        CsvRows rows;
        std::string error;  // why the text was refused; empty when it was taken
        bool empty = false;  // refused because it holds fewer than two lines
    };

    // The CSV text's rows, each with at least "No" and "Theme" (and "Video" when its line has the field).
    static Parsed Parse(std::string_view text);

    // The theme is one of the jigsaw themes, written as they are.
    static bool IsTheme(std::string_view theme);
    // A picture number the gallery can hold.
    static bool IsNumber(int number) { return number >= 1 && number <= kMaxNumber; }
};

// Text from outside as it may stand in a log line: control characters, backslashes and bytes outside ASCII
// written as escapes (no forged lines, no terminal codes), and at most `maxBytes` of it, marked when cut.
std::string ForLog(std::string_view text, size_t maxBytes = 160);
