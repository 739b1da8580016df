/*
 * Builds the entries for jigsaw pictures and level snapshots, and checks their files. Exist asks
 * the disk at each call, so its answer can change as files arrive or go.
 */
#include "meta/GalleryInfo.h"

#include "engine/platform/Files.h"
#include "foundation/Format.h"
#include "foundation/ServerDefine.h"

GalleryInfo::GalleryInfo(int number, std::string theme, bool video, std::string imagePath, std::string videoPath)
    : name(FormatNumber(static_cast<int64_t>(number), ServerDefine::FileNameFormat)),
      index(number),
      theme(std::move(theme)),
      video(video),
      fullPathImage(std::move(imagePath)),
      fullPathVideo(video ? std::move(videoPath) : std::string()) {}

bool GalleryInfo::Exist() const {
    // An entry with video needs both files: with the picture there and the video missing, the
    // result is false.
    return engine::Files::IsFile(fullPathImage) && (!video || engine::Files::IsFile(fullPathVideo));
}

SnapshotInfo::SnapshotInfo(int level, std::string fullPathImage)
    : name(Format(ServerDefine::SnapshotFileFormat, level)), level(level), fullPathImage(std::move(fullPathImage)) {}

bool SnapshotInfo::Exist() const { return engine::Files::IsFile(fullPathImage); }
