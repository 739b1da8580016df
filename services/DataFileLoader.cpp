/*
 * Turns gallery entries and snapshot levels into local paths and loads what lies there. Both
 * LoadSprite overloads build a path and share LoadPicture, while LoadVideoClip checks the file on
 * a worker and passes on only its path. LocalPath is the one place that lays out the cache, and
 * the downloader uses it too, so reading and writing agree on where a file lies. localRoot has to
 * be set before loading; while it is empty, loads complete with false.
 */
#include "services/DataFileLoader.h"

#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/platform/MediaCheck.h"
#include "engine/platform/Web.h"
#include "engine/render/PictureFiles.h"
#include "engine/ui/Image.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/ServerDefine.h"
#include "services/FileDownloader.h"
#include "services/GalleryCatalogue.h"

using engine::Files;

bool DataFileLoader::IsGalleryEntry(const GalleryInfo& gallery) {
    // The name must match the number exactly: index 7 goes with "0007", and an entry named "7" is
    // refused.
    return GalleryCatalogue::IsTheme(gallery.theme) && GalleryCatalogue::IsNumber(gallery.index) &&
           gallery.name == FormatNumber(static_cast<int64_t>(gallery.index), ServerDefine::FileNameFormat);
}

std::string DataFileLoader::LocalPath(const std::string& root, const GalleryInfo& gallery, bool video) {
    // Does not look at gallery.video: a path for a video comes back even for an entry without one,
    // so callers test that flag themselves.
    if (root.empty() || !IsGalleryEntry(gallery)) return {};
    const std::string file = Format(video ? ServerDefine::VideoFileFormat : ServerDefine::ImageFileFormat, gallery.name);
    return Files::JoinPath(Files::JoinPath(Files::JoinPath(root, ServerDefine::LocalRootFolder), gallery.theme), file);
}

void DataFileLoader::LoadSprite(const SnapshotInfo& snapshot, engine::Image* resultImage, OnComplete onComplete) {
    const std::string file = Format(ServerDefine::SnapshotFileFormat, snapshot.level);
    const std::string path = localRoot.empty() || snapshot.level < 1
                                 ? std::string()
                                 : Files::JoinPath(Files::JoinPath(localRoot, ServerDefine::LocalSnapshotFolder), file);
    // A missing snapshot is an ordinary case and ends without a warning. The gallery overload
    // skips this test and leaves a missing file to LoadPicture, which logs it.
    if (path.empty() || !Files::IsFile(path)) {
        if (onComplete) onComplete(false);
        return;
    }
    LoadPicture(path, resultImage, std::move(onComplete));
}

void DataFileLoader::LoadSprite(const GalleryInfo& gallery, engine::Image* resultImage, OnComplete onComplete) {
    const std::string path = LocalPath(localRoot, gallery, false);
    if (path.empty()) {
        Debug::LogWarning("Not a gallery picture : " + ForLog(gallery.theme) + "/" + ForLog(gallery.name));
        if (onComplete) onComplete(false);
        return;
    }
    LoadPicture(path, resultImage, std::move(onComplete));
}

void DataFileLoader::LoadPicture(const std::string& path, engine::Image* resultImage, OnComplete onComplete) {
    // Loading ends later, when the screen may have closed. The Ref then yields no image, and the
    // load completes with false even though the picture was read.
    engine::Ref<engine::Image> image(resultImage);
    engine::LoadJpegSprite(path, {}, [image, path, onComplete = std::move(onComplete)](engine::PictureLoad load) {
        if (!load.ok) Debug::LogWarning(load.error + " : " + path);
        engine::Image* target = image.Get();
        if (load.ok && target) target->sprite = load.sprite;
        if (onComplete) onComplete(load.ok && target);
    });
}

void DataFileLoader::LoadVideoClip(const GalleryInfo& gallery, UseVideo resultVideo, OnComplete onComplete) {
    const std::string path = gallery.video ? LocalPath(localRoot, gallery, true) : std::string();
    if (path.empty()) {
        if (onComplete) onComplete(false);
        return;
    }
    engine::Web::ReadFile(
        path, FileDownloader::kMaxVideoBytes,
        [](engine::WebResponse& response) {
            std::string fault = engine::CheckMp4Structure(response.body);
            // The bytes were needed only for the check. The player opens the file by its path, so
            // they are not carried on to the completion.
            response.body.clear();
            return fault;
        },
        [path, resultVideo = std::move(resultVideo), onComplete = std::move(onComplete)](engine::WebResponse response) {
            if (response.ok && resultVideo) resultVideo(path);
            if (!response.ok) Debug::LogWarning(response.error + " : " + path);
            if (onComplete) onComplete(response.ok);
        });
}
