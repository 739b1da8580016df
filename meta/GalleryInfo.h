#pragma once
// One picture of the jigsaw gallery: its number (the catalogue index) and the same number in four digits,
// its theme (the picture's folder in the gallery cache), whether it has a video, and the full paths of its
// picture and video files in the cache (no video path for a picture without a video).
#include <string>

struct GalleryInfo {
    std::string name;
    int index = 0;
    std::string theme;
    bool video = false;
    std::string fullPathImage;
    std::string fullPathVideo;

    GalleryInfo() = default;
    GalleryInfo(int number, std::string theme, bool video, std::string imagePath, std::string videoPath);

    // The picture, and the video too for a picture that has one, are in the cache.
    bool Exist() const;

    bool operator==(const GalleryInfo&) const = default;
};
