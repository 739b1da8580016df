#pragma once
// The text store's build switches. The cipher key and vector are build settings too, but secret ones:
// they come from the build (CMake's PLIMBERRY_TEXTSTORE_KEY_1 and _KEY_2), never from this code.
#include <array>
#include <string_view>

class FILEIO_SETTINGS final {
public:
    FILEIO_SETTINGS() = delete;

    static constexpr bool useEncrypt = false;       // shipped-data files are plain in this build
    static constexpr bool useRecoveryMode = false;  // backups are written, not checked and restored from

    // The entry a sound file carries when recovery is on: section, key (seven characters each) and the
    // value it must hold (four digits). A file without it is restored from its backup.
    static constexpr std::array<std::string_view, 3> RecoveryModeCheck{"FILE_IO", "CHECKER", "7391"};

    // Line ends read; the first is the one written.
    static constexpr std::array<std::string_view, 2> LineFeedSeperator{"\n", "\r\n"};
};
