// The content client's loads of gallery pictures and level snapshots, and the download requests they make.
#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/ui/Image.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/ServerDefine.h"
#include "services/DataFileLoader.h"
#include "services/FileDownloader.h"
#include "services/GalleryCatalogue.h"
#include "services/MetaDownloader.h"
#include "services/ServerClient.h"

// One load's completion, called once: by the load, or with false when the client goes first.
struct ServerClient::PendingLoad {
    OnComplete onComplete;
    bool finished = false;

    void Finish(bool ok) {
        // A load can be ended from two sides, by its routine and by OnDisable; the first call
        // decides the result and later ones do nothing.
        if (finished) return;
        finished = true;
        // The callback is moved out after `finished` is set, so one that disables the client
        // cannot be called again, and what it captured is released when this call ends.
        OnComplete done = std::move(onComplete);
        if (done) done(ok);
    }
};

std::shared_ptr<ServerClient::PendingLoad> ServerClient::NewLoad(OnComplete onComplete) {
    // Finished loads are removed here, not when they end, so the list may hold some until the next
    // load begins.
    std::erase_if(loads, [](const auto& load) { return load->finished; });
    auto load = std::make_shared<PendingLoad>();
    load->onComplete = std::move(onComplete);
    loads.push_back(load);
    return load;
}

// The loads' routines stop with the client's object: each ends now, with false.
void ServerClient::OnDisable() {
    // The callbacks may start new loads, which append to `loads`; looping over a moved-out copy
    // keeps that from invalidating the iteration.
    std::vector<std::shared_ptr<PendingLoad>> left = std::move(loads);
    loads.clear();
    for (auto& load : left) load->Finish(false);
}

void ServerClient::OnDestroy() {
    // Code that runs after this finds null workers: ApplyImageContents and ApplyVideoContents then
    // answer false, and Download settles its entries without a request.
    metaDownloader = nullptr;
    fileDownloader = nullptr;
    dataFileLoader = nullptr;
}

std::optional<GalleryInfo> ServerClient::CreateGallery(int index) const {
    if (index < 1) {
        Debug::LogError("{0} must bigger than 0", index);
        return std::nullopt;
    }
    if (index > metaCount()) {
        Debug::LogError("{0} is beyond the catalogue's {1} pictures", index, metaCount());
        return std::nullopt;
    }
    // Indexes count from 1 and rows from 0: with 10 rows, index 1 reads metaInfo[0], index 10
    // reads metaInfo[9], and 0 or 11 was refused above.
    const CsvRow& row = metaInfo[static_cast<size_t>(index - 1)];
    // The entry's number comes from the row's own "No" field and need not equal `index`.
    const int number = CsvField(row, metaCategory[0]).ToInt();
    const std::string theme = CsvField(row, metaCategory[1]).ToString();
    // Only the text "1" marks a video; an empty field or "yes" gives none.
    const bool video = CsvField(row, metaCategory[2]).ToString() == "1";
    GalleryInfo entry(number, theme, video, {}, {});
    // The paths are filled in after construction because LocalPath works them out from the entry
    // itself.
    entry.fullPathImage = DataFileLoader::LocalPath(localRoot, entry, false);
    entry.fullPathVideo = video ? DataFileLoader::LocalPath(localRoot, entry, true) : std::string();
    return entry;
}

std::optional<SnapshotInfo> ServerClient::CreateSnapshot(int index) const {
    if (index < 1) {
        Debug::LogError("{0} must bigger than 0", index);
        return std::nullopt;
    }
    const std::string file = Format(ServerDefine::SnapshotFileFormat, index);
    // The path is only composed, with no test that the file exists; a missing snapshot shows up
    // later, when it is drawn. An empty localRoot gives an empty path instead of a relative one.
    return SnapshotInfo(index, localRoot.empty() ? std::string()
                                                 : engine::Files::JoinPath(engine::Files::JoinPath(localRoot, ServerDefine::LocalSnapshotFolder), file));
}

engine::Routine ServerClient::Co_WaitReady() {
    // Before readiness this starts the client when nothing has yet; a refresh under way is not started again.
    if (!_isInitialized) Initialize();
    while (!(_isInitialized && _isMetaReady)) co_await wDelay;
}

void ServerClient::LoadGallery(std::variant<int, GalleryInfo> source, GalleryTarget target, OnComplete onComplete) {
    // The load is registered before its routine starts, so OnDisable can still complete it if the
    // routine is stopped halfway.
    std::shared_ptr<PendingLoad> load = NewLoad(std::move(onComplete));
    // A client on an inactive object runs no routine: the load ends at once.
    if (!isActiveAndEnabled()) return load->Finish(false);
    StartCoroutine(Co_LoadGallery(load, std::move(source), std::move(target)));
}

void ServerClient::LoadLevelSnapshot(int level, SnapshotTarget target, OnComplete onComplete) {
    std::shared_ptr<PendingLoad> load = NewLoad(std::move(onComplete));
    if (!isActiveAndEnabled()) return load->Finish(false);
    StartCoroutine(Co_LoadSnapshot(load, level, std::move(target)));
}

engine::Routine ServerClient::Co_LoadGallery(std::shared_ptr<PendingLoad> load, std::variant<int, GalleryInfo> source, GalleryTarget target) {
    // The source is resolved after this wait because an index needs the catalogue rows and
    // localRoot, which may not be set before.
    co_await Co_WaitReady();
    // Alternative 0 is a catalogue index to look up; an entry handed in by the caller is used as
    // it stands.
    std::optional<GalleryInfo> entry =
        source.index() == 0 ? CreateGallery(std::get<int>(source)) : std::optional<GalleryInfo>(std::get<GalleryInfo>(source));
    if (!entry || !DataFileLoader::IsGalleryEntry(*entry)) {
        if (entry) Debug::LogWarning("Not a gallery picture : " + ForLog(entry->theme) + "/" + ForLog(entry->name));
        load->Finish(false);
        co_return;
    }
    // A picture that is missing or damaged in the cache is fetched first; a cached one that still fails to
    // decode counts as missing too, and is fetched once more.
    bool fetched = false;
    // With a server set, a missing picture is fetched in round 0 and gets no second round. A
    // cached one that fails to decode goes on to round 1, which fetches it with override on.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool fetch = attempt == 1 || !(fileDownloader && fileDownloader->ExistFile(*entry));
        // Offline, the fetch is skipped but the drawing is still tried with whatever the cache
        // holds.
        if (fetch && !serverURL.empty()) {
            fetched = true;
            // The flag is shared with the callback, which may still run after this routine has
            // been stopped and its locals are gone.
            auto settled = std::make_shared<bool>(false);
            // `settled` tells only that the request is over, not whether it worked; the drawing
            // below decides that.
            Download({*entry}, attempt == 1, [settled](const GalleryInfo&) { *settled = true; });
            while (!*settled) co_await wDelay;
        }
        // The target is asked after the download, since the tile may have gone during the wait,
        // and again in each round.
        engine::Image* image = target ? target(*entry) : nullptr;
        if (!image) break;
        // The empty optional means no answer yet, which a plain bool could not tell from a failed
        // drawing.
        auto applied = std::make_shared<std::optional<bool>>();
        ApplyImageContents(*entry, image, [applied](bool ok) { *applied = ok; });
        while (!applied->has_value()) co_await engine::WaitFrame{};
        if (**applied) {
            load->Finish(true);
            co_return;
        }
        // A second round is worth it only for a file that exists but was not fetched just now, and
        // only with a server to fetch it from.
        if (fetched || serverURL.empty() || !engine::Files::IsFile(DataFileLoader::LocalPath(localRoot, *entry, false))) break;
    }
    load->Finish(false);
}

engine::Routine ServerClient::Co_LoadSnapshot(std::shared_ptr<PendingLoad> load, int level, SnapshotTarget target) {
    co_await Co_WaitReady();
    const std::optional<SnapshotInfo> snapshot = CreateSnapshot(level);
    // The order of the tests matters: the target is called, and the snapshot dereferenced, only
    // when the level was valid.
    engine::Image* image = snapshot && target ? target(*snapshot) : nullptr;
    if (!image) {
        load->Finish(false);
        co_return;
    }
    // Snapshots are never downloaded here, so one attempt settles the load. The callback's copy of
    // `load` keeps it alive after the routine ends.
    ApplyImageContents(*snapshot, image, [load](bool ok) { load->Finish(ok); });
}

void ServerClient::LoadContents(int inputIndex, engine::Image* resultImage, OnComplete onComplete) {
    // The Ref yields null once the image is destroyed, which ends the load with false instead of
    // drawing through a dangling pointer.
    engine::Ref<engine::Image> image(resultImage);
    LoadGallery(inputIndex, [image](const GalleryInfo&) { return image.Get(); }, std::move(onComplete));
}

void ServerClient::LoadContents(const GalleryInfo& inputGallery, engine::Image* resultImage, OnComplete onComplete) {
    engine::Ref<engine::Image> image(resultImage);
    LoadGallery(inputGallery, [image](const GalleryInfo&) { return image.Get(); }, std::move(onComplete));
}

void ServerClient::LoadSnapshot(int inputIndex, engine::Image* resultImage, OnComplete onComplete) {
    engine::Ref<engine::Image> image(resultImage);
    LoadLevelSnapshot(inputIndex, [image](const SnapshotInfo&) { return image.Get(); }, std::move(onComplete));
}

void ServerClient::ApplyImageContents(const SnapshotInfo& snapshot, engine::Image* resultImage, OnComplete onComplete) {
    if (!dataFileLoader) {
        // The completion may be an empty function, and calling that would throw, hence the test.
        if (onComplete) onComplete(false);
        return;
    }
    dataFileLoader->LoadSprite(snapshot, resultImage, std::move(onComplete));
}

void ServerClient::ApplyImageContents(const GalleryInfo& gallery, engine::Image* resultImage, OnComplete onComplete) {
    if (!dataFileLoader) {
        if (onComplete) onComplete(false);
        return;
    }
    dataFileLoader->LoadSprite(gallery, resultImage, std::move(onComplete));
}

void ServerClient::ApplyVideoContents(const GalleryInfo& gallery, UseVideo resultVideo, OnComplete onComplete) {
    if (!dataFileLoader) {
        if (onComplete) onComplete(false);
        return;
    }
    dataFileLoader->LoadVideoClip(gallery, std::move(resultVideo), std::move(onComplete));
}

void ServerClient::DownloadContents(int downloadIndex, bool downloadOverride) {
    // A refused index requests nothing; CreateGallery has already logged it.
    if (std::optional<GalleryInfo> entry = CreateGallery(downloadIndex)) DownloadContents(std::vector<GalleryInfo>{*entry}, downloadOverride);
}

void ServerClient::DownloadContents(const GalleryInfo& gallery, bool downloadOverride) {
    DownloadContents(std::vector<GalleryInfo>{gallery}, downloadOverride);
}

void ServerClient::DownloadContents(const std::vector<int>& downloadList, bool downloadOverride) {
    std::vector<GalleryInfo> entries;
    for (int index : downloadList) {
        // Indexes of 0 or less are passed over here without the error CreateGallery would log;
        // those beyond the catalogue are logged and dropped. With 10 rows, the list 0, 3, 3, 99
        // yields one entry, that of row 3.
        if (index <= 0) continue;
        std::optional<GalleryInfo> entry = CreateGallery(index);
        if (entry && std::find(entries.begin(), entries.end(), *entry) == entries.end()) entries.push_back(*entry);
    }
    DownloadContents(entries, downloadOverride);
}

void ServerClient::DownloadContents(const std::vector<GalleryInfo>& downloadList, bool downloadOverride) {
    // With no `settled` callback, callers of DownloadContents are not told when or how the
    // requests end.
    Download(downloadList, downloadOverride, {});
}

void ServerClient::Download(const std::vector<GalleryInfo>& downloadList, bool downloadOverride,
                            std::function<void(const GalleryInfo&)> settled) {
    // An empty list returns without a call to `settled`, so a caller that waits for it must pass
    // at least one entry.
    if (downloadList.empty()) return;
    // One reachability check serves every request made while it runs.
    engine::Ref<ServerClient> self(this);
    // The list and callback are captured by value because the answer may arrive after the caller's
    // arguments are gone.
    CheckConnection(serverDomain, [self, downloadList, downloadOverride, settled](bool connected) {
        ServerClient* client = self.Get();
        if (!client || !connected || !client->fileDownloader) {
            if (client && !connected) Debug::LogWarning("Server Not Connected");
            // Each entry is settled even though nothing was fetched; without this the waiting loop
            // in Co_LoadGallery would never end.
            if (settled)
                for (const GalleryInfo& entry : downloadList) settled(entry);
            return;
        }
        client->fileDownloader->DownloadContents(downloadList, downloadOverride, settled);
    });
}
