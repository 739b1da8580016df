/*
 * Copies the shipped gallery into the local cache, file by file, wherever the cache has a gap.
 * CopyStreamingAssets starts at the gallery's root, and CopyDirectory handles that root and then
 * calls itself once for each theme folder present. CopyMissing decides on a single file. The name
 * and content checks are public because the downloader judges cached files with CheckGalleryFile
 * too.
 */
#include "services/CopyResources.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/MediaCheck.h"
#include "engine/render/PictureFiles.h"
#include "foundation/Debug.h"
#include "foundation/ServerDefine.h"

namespace {

using engine::Files;

// 33,554,432 bytes, equal to FileDownloader::kMaxVideoBytes. Keep the two together: a larger
// download limit would let in videos that CheckGalleryFile then rejects, and they would be fetched
// again.
constexpr uint64_t kMaxVideoBytes = 32u << 20;
constexpr std::string_view kMetaFileName = "GalleryMeta.csv";

// The length is compared first because the subtraction is unsigned: for a text shorter than the
// ending it would wrap round and substr would throw.
bool EndsWith(std::string_view text, std::string_view end) { return text.size() >= end.size() && text.substr(text.size() - end.size()) == end; }

}  // namespace

bool CopyResources::IsGalleryFileName(std::string_view name) {
    // Eight characters are four digits and a four-character ending: "0012.jpg" passes, while
    // "012.jpg", "0012.JPG" and "0000.jpg" do not.
    if (name.size() != 8 || !(EndsWith(name, ".jpg") || EndsWith(name, ".mp4"))) return false;
    for (size_t i = 0; i < 4; ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return name.substr(0, 4) != "0000";
}

std::string CopyResources::CheckGalleryFile(const std::string& path) {
    const bool video = EndsWith(path, ".mp4");
    const engine::PictureLimits limits;
    const std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(path, video ? kMaxVideoBytes : limits.maxBytes);
    if (!bytes) return Files::Exists(path) ? "not a readable file of at most the size the gallery takes" : "missing";
    return video ? engine::CheckMp4Structure(*bytes) : engine::CheckJpegStructure(*bytes, limits.maxSide);
}

void CopyResources::CopyStreamingAssets(const std::string& to) {
    Debug::Log("");
    if (to.empty()) return;
    const std::string source = Files::JoinPath(engine::Application::streamingAssetsPath(), ServerDefine::LocalRootFolder);
    CopyDirectory(source, Files::JoinPath(to, ServerDefine::LocalRootFolder), true);
}

void CopyResources::CopyDirectory(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    if (!Files::IsDirectory(sourceDirName)) {
        Debug::LogError("Source directory does not exist or could not be found: " + sourceDirName);
        return;
    }
    if (!Files::CreateDirectories(destDirName)) return;
    Files::RemoveLeftOverTemporaries(destDirName);
    const bool isRoot = copySubDirs;
    for (const std::string& name : Files::ListFiles(sourceDirName)) {
        // copySubDirs also tells the two levels apart: the root gives up only its catalogue, a
        // theme folder only files with gallery names.
        if (isRoot ? name != kMetaFileName : !IsGalleryFileName(name)) continue;
        CopyMissing(Files::JoinPath(sourceDirName, name), Files::JoinPath(destDirName, name), name);
    }
    if (!copySubDirs) return;
    // Goes by the known themes, not by the folders found, so a stray folder is never copied.
    // Passing false ends the recursion one level down.
    for (std::string_view theme : ServerDefine::JigsawThemes) {
        const std::string from = Files::JoinPath(sourceDirName, theme);
        if (Files::IsDirectory(from)) CopyDirectory(from, Files::JoinPath(destDirName, theme), false);
    }
}

void CopyResources::CopyMissing(const std::string& from, const std::string& to, std::string_view name) {
    if (Files::Exists(to) || !Files::OtherThanAFile(to).empty()) return;
    // The catalogue must bypass the check: its name does not end in ".mp4", so CheckGalleryFile
    // would judge it as a JPEG and refuse it.
    if (name != kMetaFileName) {
        if (const std::string fault = CheckGalleryFile(from); !fault.empty()) {
            Debug::LogWarning("The shipped " + from + " is not copied: " + fault);
            return;
        }
    }
    if (Files::CopyIfMissing(from, to)) Debug::Log(std::string(name));
}
