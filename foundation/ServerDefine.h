#pragma once
// Names and formats of the jigsaw gallery cache, and the jigsaw themes in their fixed order: the order is the
// theme index the events use (the first is the starting theme of the jigsaw event), and each name is the
// catalogue's "Theme" value and the picture folder's name (spaces included). Read-only; never instantiated.
#include <array>
#include <string_view>

struct ServerDefine final {
    ServerDefine() = delete;

    static constexpr std::string_view LocalRootFolder = "JigsawGallery";  // under the persistent and shipped folders
    static constexpr std::string_view CopyListFileName = "CopyList.txt";
    static constexpr std::string_view ImageFileFormat = "{0}.jpg";  // {0}: the four-digit picture number
    static constexpr std::string_view VideoFileFormat = "{0}.mp4";
    static constexpr std::string_view FileNameFormat = "0000";  // picture numbers, zero-padded to four digits
    static constexpr std::string_view LocalSnapshotFolder = "Snapshots";
    static constexpr std::string_view SnapshotFileFormat = "LevelData_{0}.jpg";  // {0}: the level number

    static const std::array<std::string_view, 17> JigsawThemes;
};
