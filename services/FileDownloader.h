#pragma once
// The paced download queue of the gallery: a pass takes a list of entries, waits half a second, then walks
// the queue from its end, one entry every tenth of a second, skipping those already whole in the cache and
// fetching the picture (and the video) of the others side by side. A newer pass stops the running one and
// walks what it left behind after its own entries. The bytes are checked (a whole JPEG that decodes, within
// the picture caps; a whole MP4) before they are written beside their place in the cache and renamed in, so
// the cache never holds a cut-off or foreign file.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/SingletonMono.h"
#include "meta/GalleryInfo.h"

class FileDownloader final : public SingletonMono<FileDownloader> {
public:
    // Called once per entry of a list when its files are whole in the cache or its requests have ended
    // (whether they brought the files or not).
    using Settled = std::function<void(const GalleryInfo&)>;

    static constexpr uint64_t kMaxVideoBytes = 32u << 20;

    std::vector<GalleryInfo> downloadQueue;
    bool isBusy = false;  // a pass is walking its queue
    int downloadedCount = 0;
    int queueCount = 0;
    int skipCount = 0;
    std::string serverRoot;  // ServerClient.serverURL
    std::string localRoot;   // the persistent data folder
    static constexpr float queueDelay = 0.5f;
    static constexpr float requestDelay = 0.1f;
    engine::WaitRealSeconds qDelay{queueDelay};
    engine::WaitRealSeconds rDelay{requestDelay};
    int requestTimeoutMs = 60000;  // ServerClient.timeout_ms

    bool isDownloading() const { return _isDownloading; }
    float Progress() const;
    float GetProgress() const { return Progress(); }

    // Also empties the queue and zeroes the counters.
    void Initialize(const std::string& serverURL, const std::string& rootPath);
    void DownloadContents(const std::vector<GalleryInfo>& downloadList, bool downloadOverride, Settled settled = {});
    // The entry's files are all in the cache and whole.
    bool ExistFile(const GalleryInfo& gallery) const;

    void OnDestroy() override;

private:
    engine::Routine Co_DownloadContents(std::vector<GalleryInfo> downloadList, bool downloadOverride);
    void DownloadFile(const GalleryInfo& gallery);
    void Request(const GalleryInfo& gallery, bool video);
    void RequestDone(const GalleryInfo& gallery, bool video, bool ok);
    void DownloadComplete(const GalleryInfo& gallery, const std::string& fileName, int currentCount, int allCount, bool skip);
    void DownloadAllComplete();
    void Settle(const GalleryInfo& gallery);
    std::string ServerPath(const GalleryInfo& gallery, bool video) const;

    bool _isDownloading = false;
    engine::RoutineHandle pass;
    std::map<std::string, int> requestsUnderWay;  // entry -> requests not ended yet
    std::vector<std::pair<GalleryInfo, Settled>> waiting;
};
