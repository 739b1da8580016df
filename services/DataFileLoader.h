#pragma once
// Loads what the gallery cache and the snapshot folder hold into the screens: a picture into an image (read,
// checked and decoded off the main thread, then made a sprite of the whole picture, pivot in the middle, 100
// pixels per unit), or a video's local path handed to the player once the file is proven whole. Every load
// ends with one call of its completion: true when the picture or video was applied.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/SingletonMono.h"
#include "meta/GalleryInfo.h"

namespace engine {
class Image;
}

class DataFileLoader final : public SingletonMono<DataFileLoader> {
public:
    using OnComplete = std::function<void(bool)>;
    // What the video player is given: the local file's path (no file scheme).
    using UseVideo = std::function<void(const std::string& path)>;

    std::string localRoot;  // the persistent data folder, set by ServerClient.Initialize
    static constexpr std::string_view urlFormat = "file://{0}";
    engine::Vector2 defaultPivot{0.5f, 0.5f};

    // A level that was never captured completes with false at once.
    void LoadSprite(const SnapshotInfo& snapshot, engine::Image* resultImage, OnComplete onComplete);
    void LoadSprite(const GalleryInfo& gallery, engine::Image* resultImage, OnComplete onComplete);
    // An entry without video completes with false at once.
    void LoadVideoClip(const GalleryInfo& gallery, UseVideo resultVideo, OnComplete onComplete);

    // Where the cache keeps an entry's picture or video: built from its checked theme and number only, so
    // it always lies inside the gallery cache; empty for an entry that is no gallery picture.
    static std::string LocalPath(const std::string& root, const GalleryInfo& gallery, bool video);
    // The entry is a gallery picture the cache can hold: a jigsaw theme and a number from 1 to 9999 in four digits.
    static bool IsGalleryEntry(const GalleryInfo& gallery);

private:
    void LoadPicture(const std::string& path, engine::Image* resultImage, OnComplete onComplete);
};
