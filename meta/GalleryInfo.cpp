#include "meta/GalleryInfo.h"

#include "engine/platform/Files.h"
#include "foundation/Format.h"

GalleryInfo::GalleryInfo(int number, std::string theme, bool video, std::string imagePath, std::string videoPath)
    : name(Format("{0:0000}", number)),
      index(number),
      theme(std::move(theme)),
      video(video),
      fullPathImage(std::move(imagePath)),
      fullPathVideo(video ? std::move(videoPath) : std::string()) {}

bool GalleryInfo::Exist() const {
    if (!engine::Files::IsFile(fullPathImage)) return false;
    return !video || engine::Files::IsFile(fullPathVideo);
}
