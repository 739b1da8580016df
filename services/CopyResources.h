#pragma once
// Seeds the gallery cache under the persistent data folder from the gallery the game ships, at every start:
// only what the cache lacks is copied, and no file there is ever replaced (the server's newer catalogue and
// pictures win). Each copy is whole or not there: it is written beside its place and linked in at the end,
// so a start cut short leaves no half file behind, and the temporaries such a start left are cleared away.
// Only files of the cache's own forms are copied: the catalogue, and in a folder of each jigsaw theme its
// pictures "NNNN.jpg" and videos "NNNN.mp4", each checked first.
#include <string>
#include <string_view>

class CopyResources final {
public:
    CopyResources() = delete;

    static constexpr std::string_view strSlash = "/";

    // `to`: the persistent data folder; the seed lands in its "JigsawGallery". Nothing happens without one.
    static void CopyStreamingAssets(const std::string& to);

    // The cache's file name of a picture or video: four digits and ".jpg" or ".mp4".
    static bool IsGalleryFileName(std::string_view name);
    // Why the file is no whole picture or video of the gallery; empty when it is one.
    static std::string CheckGalleryFile(const std::string& path);

private:
    static void CopyDirectory(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);
    static void CopyMissing(const std::string& from, const std::string& to, std::string_view name);
};
