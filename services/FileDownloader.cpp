/*
 * Fetches gallery files into the local cache and tells callers when each entry is finished.
 * DownloadContents notes the callbacks in `waiting` and starts a pass, which either skips an entry
 * already whole or starts its requests. The bytes are checked and stored on the web worker, which
 * touches none of the counters, the queue or the callbacks; RequestDone updates those afterwards.
 * Initialize has to come first, because without both roots entries settle at once and nothing is
 * requested.
 */
#include "services/FileDownloader.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/platform/MediaCheck.h"
#include "engine/platform/Web.h"
#include "engine/platform/WebAddress.h"
#include "engine/render/PictureFiles.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/ServerDefine.h"
#include "services/CopyResources.h"
#include "services/DataFileLoader.h"
#include "services/GalleryCatalogue.h"

using engine::Files;

namespace {

// One key for an entry's picture and video together, so both requests count down the same number
// in requestsUnderWay.
std::string Key(const GalleryInfo& gallery) { return gallery.theme + "/" + gallery.name; }

std::string FileName(const GalleryInfo& gallery, bool video) {
    return Format(video ? ServerDefine::VideoFileFormat : ServerDefine::ImageFileFormat, gallery.name);
}

// On the worker: the received bytes go into the cache only when they are a whole file of the kind asked for;
// they are written beside their place and renamed in.
std::string CheckAndStore(engine::WebResponse& response, const std::string& path, bool video) {
    std::string fault = video ? engine::CheckMp4Structure(response.body) : engine::CheckJpegPicture(response.body, {});
    if (!fault.empty()) return fault;
    // The folder has to exist before the write; the first file of a theme creates it.
    if (!Files::CreateDirectories(Files::ParentPath(path)) || !Files::WriteAllBytes(path, response.body))
        return "the file could not be written to the gallery cache";
    return {};
}

}  // namespace

float FileDownloader::Progress() const {
    // An empty queue reads as 100, which also avoids dividing by zero. One fetched entry of four
    // gives 25; skipped entries stay in queueCount but do not add to downloadedCount.
    return queueCount == 0 ? 100.0f : static_cast<float>(downloadedCount) / static_cast<float>(queueCount) * 100.0f;
}

void FileDownloader::Initialize(const std::string& serverURL, const std::string& rootPath) {
    serverRoot = serverURL;
    localRoot = rootPath;
    downloadQueue.clear();
    downloadedCount = queueCount = skipCount = 0;
    _isDownloading = false;
}

bool FileDownloader::ExistFile(const GalleryInfo& gallery) const {
    const std::string picture = DataFileLoader::LocalPath(localRoot, gallery, false);
    // Each check reads the whole file, so this costs far more than asking whether the file exists.
    if (picture.empty() || !CopyResources::CheckGalleryFile(picture).empty()) return false;
    return !gallery.video || CopyResources::CheckGalleryFile(DataFileLoader::LocalPath(localRoot, gallery, true)).empty();
}

std::string FileDownloader::ServerPath(const GalleryInfo& gallery, bool video) const {
    // Theme and file name are encoded separately so that the slashes between them stay separators.
    return serverRoot + "/" + engine::PercentEncodeSegment(gallery.theme) + "/" + engine::PercentEncodeSegment(FileName(gallery, video));
}

void FileDownloader::DownloadContents(const std::vector<GalleryInfo>& downloadList, bool downloadOverride, Settled settled) {
    if (downloadList.empty()) return;
    std::vector<GalleryInfo> entries;
    for (const GalleryInfo& gallery : downloadList) {
        // Only entries of the gallery get a request or a file: their theme and number build the paths.
        if (serverRoot.empty() || DataFileLoader::LocalPath(localRoot, gallery, false).empty()) {
            if (settled) settled(gallery);
            continue;
        }
        if (settled) waiting.emplace_back(gallery, settled);
        entries.push_back(gallery);
    }
    // With nothing valid in the list, a running pass is left alone.
    if (entries.empty()) return;
    // Stopping a pass loses nothing: entries it had not reached are still in downloadQueue, and
    // requests it started run on.
    if (isBusy) StopCoroutine(pass);
    pass = StartCoroutine(Co_DownloadContents(std::move(entries), downloadOverride));
}

// The list is taken by value because the routine outlives the call that started it; a reference
// would dangle after the first wait.
engine::Routine FileDownloader::Co_DownloadContents(std::vector<GalleryInfo> downloadList, bool downloadOverride) {
    isBusy = true;
    for (const GalleryInfo& gallery : downloadList) {
        // An entry already being fetched is not asked for twice: its requests settle it.
        if (requestsUnderWay.contains(Key(gallery))) continue;
        // Drops duplicates so that queueCount rises once per entry. With two entries left over and
        // a new list of three, one of them already queued, the queue holds four.
        if (std::find(downloadQueue.begin(), downloadQueue.end(), gallery) != downloadQueue.end()) continue;
        downloadQueue.push_back(gallery);
        ++queueCount;
    }
    co_await qDelay;
    // Walking down keeps the erase simple: with three entries i runs 2, 1, 0, and removing entry i
    // never moves those still to come.
    for (size_t i = downloadQueue.size(); i-- > 0;) {
        co_await rDelay;
        if (i >= downloadQueue.size()) continue;  // a completed pass emptied the queue
        // A copy, because the next line erases the element it comes from.
        const GalleryInfo gallery = downloadQueue[i];
        downloadQueue.erase(downloadQueue.begin() + static_cast<std::ptrdiff_t>(i));
        // The override flag belongs to the pass, so it also applies to entries left over from a
        // stopped one.
        if (!downloadOverride && ExistFile(gallery)) {
            ++skipCount;
            DownloadComplete(gallery, FileName(gallery, false), downloadedCount, queueCount, true);
            Settle(gallery);
        } else {
            DownloadFile(gallery);
        }
    }
    isBusy = false;
}

void FileDownloader::DownloadFile(const GalleryInfo& gallery) {
    _isDownloading = true;
    // Set before the first request, because RequestDone takes an entry without a count as
    // finished. With a video it goes 2, 1, 0, and the entry ends at 0.
    requestsUnderWay[Key(gallery)] = gallery.video ? 2 : 1;
    for (bool video : {false, true}) {
        if (video && !gallery.video) break;
        Debug::Log("<color=#EC46EB>[Download] server/{0}/{1} ({2}/{3} : {4:0.0}%)</color>", gallery.theme, FileName(gallery, video),
                   downloadedCount, queueCount, Progress());
        Request(gallery, video);
    }
}

void FileDownloader::Request(const GalleryInfo& gallery, bool video) {
    const std::string path = DataFileLoader::LocalPath(localRoot, gallery, video);
    engine::WebRequest request;
    request.url = ServerPath(gallery, video);
    request.maxBytes = video ? kMaxVideoBytes : engine::PictureLimits{}.maxBytes;
    request.totalTimeoutMs = requestTimeoutMs;
    // Runs on the worker, so it captures only the path and the kind, never this component.
    request.onWorker = [path, video](engine::WebResponse& response) { return CheckAndStore(response, path, video); };
    engine::Ref<FileDownloader> self(this);
    engine::Web::Get(std::move(request), [self, gallery, video](engine::WebResponse response) {
        if (!response.ok) Debug::LogWarning(ForLog(response.error) + " : " + ForLog(response.Text()));
        if (FileDownloader* downloader = self.Get()) downloader->RequestDone(gallery, video, response.ok);
    });
}

void FileDownloader::RequestDone(const GalleryInfo& gallery, bool video, bool ok) {
    auto underWay = requestsUnderWay.find(Key(gallery));
    const bool last = underWay == requestsUnderWay.end() || --underWay->second <= 0;
    if (last) {
        // Removed before DownloadComplete, which ends the batch only when no request is under way.
        if (underWay != requestsUnderWay.end()) requestsUnderWay.erase(underWay);
        // Counts entries, not files, and counts failed ones too; otherwise one failed download
        // would keep the batch open.
        ++downloadedCount;
    }
    DownloadComplete(gallery, FileName(gallery, video), downloadedCount, queueCount, false);
    // Settled after DownloadComplete, so a callback that queues more entries starts from counters
    // already reset if this was the last one.
    if (last) Settle(gallery);
    (void)ok;
}

void FileDownloader::DownloadComplete(const GalleryInfo& gallery, const std::string& fileName, int currentCount, int allCount, bool skip) {
    if (!skip)
        Debug::Log("<color=#FFFF00>[Complete] {0}/{1} ({2}/{3} : {4:0.0}%)</color>", gallery.theme, fileName, currentCount, allCount, Progress());
    // Three queued entries, one skipped and two fetched, give 2 + 1 >= 3 and end the batch. The
    // test for a queue above zero keeps an empty batch from completing.
    if (queueCount > 0 && downloadedCount + skipCount >= queueCount && requestsUnderWay.empty()) DownloadAllComplete();
}

void FileDownloader::DownloadAllComplete() {
    // Logged before the reset, since Progress would read 100 for any batch once queueCount is
    // zero.
    Debug::Log("<color=#FFFF00>[Complete] {0}/{1} : {2:0.0}%</color>", downloadedCount, queueCount, Progress());
    downloadQueue.clear();
    downloadedCount = queueCount = skipCount = 0;
    _isDownloading = false;
}

void FileDownloader::Settle(const GalleryInfo& gallery) {
    // Callbacks are gathered first and called after the removal, because one may call
    // DownloadContents and so add to `waiting` while it is being walked.
    std::vector<Settled> ready;
    std::erase_if(waiting, [&](const auto& entry) {
        if (!(entry.first == gallery)) return false;
        ready.push_back(entry.second);
        return true;
    });
    for (const Settled& settled : ready) settled(gallery);
}

void FileDownloader::OnDestroy() {
    // Whoever waits hears of it: nothing more will come for their entries.
    std::vector<std::pair<GalleryInfo, Settled>> left = std::move(waiting);
    // Walks the moved-out list, so a callback that adds to `waiting` cannot disturb the loop.
    for (const auto& [gallery, settled] : left) settled(gallery);
}
