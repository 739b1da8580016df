#pragma once
// The two entries a gallery tile shows: a jigsaw picture of the gallery cache (with its video, when it has
// one), and a level's board snapshot. The content client builds them; the tiles and the viewer hold them.
#include <string>

struct GalleryInfo {
    std::string name;   // the picture number in four digits: "0007"
    int index = 0;      // the picture number, which is its catalogue index
    std::string theme;  // its folder in the gallery cache
    bool video = false;
    std::string fullPathImage;
    std::string fullPathVideo;  // empty without video

    GalleryInfo() = default;
    // The video path is kept only for an entry with video.
    GalleryInfo(int number, std::string theme, bool video, std::string imagePath, std::string videoPath);

    // The picture file is there, and the video file too for an entry with video.
    bool Exist() const;
    bool operator==(const GalleryInfo&) const = default;
};

struct SnapshotInfo {
    std::string name;  // "LevelData_{0}.jpg" with the level
    int level = 0;
    std::string fullPathImage;

    SnapshotInfo() = default;
    SnapshotInfo(int level, std::string fullPathImage);

    bool Exist() const;
    bool operator==(const SnapshotInfo&) const = default;
};
