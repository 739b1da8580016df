#pragma once
// The content client of the jigsaw gallery. At every start it seeds the gallery cache from the shipped
// gallery, checks whether the content server can be reached, fetches the catalogue when it can and reads the
// cached one either way, and then reports `isInitialized`, which the player data store and the tiles wait
// for: always, whether the server answered, was down, hung, could not be looked up or sent garbage, and with
// an empty catalogue when none is cached. The game never needs the server: without a base address (the
// default build) it shows the gallery it ships.
//
// The screens load pictures and snapshots through it:
//
//   client->LoadContents(7, tile, [tile = engine::Ref<GalleryModule>(tile)](bool ok) { ... });   // a tile
//   client->LoadContents(info, viewerImage, done);       // an entry into an image
//   client->LoadSnapshot(level, tile, done);             // a level's board picture
//   client->ApplyVideoContents(info, [player](const std::string& path) { player->Open(path); }, done);
//
// A tile ("module") is any component with the fields `galleryInfo` (GalleryInfo), `snapshotInfo`
// (SnapshotInfo) and `m_Image` (engine::Image* or engine::Ref<engine::Image>); the load stores the entry in
// it and draws into its image, and does nothing to a tile that is gone by then. A load waits until the
// client is ready, fetches a missing or damaged picture (and video) when the server can be reached, and then
// draws what the cache holds. Each load calls `onComplete` exactly once, on the main loop, as soon as the
// outcome is known: true when the picture was drawn, false otherwise (no such entry, not in the cache and
// not fetched, a file that does not decode, the target gone, the client gone).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/CsvValue.h"
#include "foundation/SingletonMono.h"
#include "meta/GalleryInfo.h"

class DataFileLoader;
class FileDownloader;
class MetaDownloader;

class ServerClient final : public SingletonMono<ServerClient> {
public:
    using OnComplete = std::function<void(bool)>;
    using UseVideo = std::function<void(const std::string& path)>;

    static constexpr std::string_view kServerPath = "/com.corvane.plimtile/jigsawimages";
    // The base address the clients made from now on start with: the build setting PLIMBERRY_CONTENT_SERVER,
    // empty by default (tests point it at their loopback server).
    static std::string& BaseAddress();

    std::string serverURL;     // the base address and kServerPath; empty when offline
    std::string serverDomain;  // the base address alone (https://host[:port]); empty when offline
    std::string metaFileName = "GalleryMeta.csv";
    bool serverConnected = false;
    engine::Ref<MetaDownloader> metaDownloader;
    engine::Ref<FileDownloader> fileDownloader;
    engine::Ref<DataFileLoader> dataFileLoader;
    std::string localRoot;
    // The reachability check gives up when its TCP connection is not made within the web layer's connect
    // time-out (5 s, pingLimit, unless the settings say otherwise).
    static constexpr float pingDelay = 0.1f;
    static constexpr float pingLimit = 5.0f;
    // The longest a picture load waits for its download: the download requests' total time-out.
    static constexpr int timeout_ms = 60000;
    engine::WaitRealSeconds wDelay{pingDelay};  // how often a load looks again while it waits
    CsvRows metaInfo;
    const std::array<std::string, 3> metaCategory{"No", "Theme", "Video"};

    ServerClient();

    bool isInitialized() const { return _isInitialized; }
    int metaCount() const { return static_cast<int>(metaInfo.size()); }

    // Sets up the workers and starts a catalogue refresh; nothing once ready or while a refresh runs.
    void Initialize();
    // Reachability check, then the catalogue fetch or the offline read.
    void RefreshMetaFile();
    // Whether a TCP connection to the address's host and port can be made; `connectedCallback` runs once.
    // A check asked for while one runs shares its outcome.
    void CheckConnection(const std::string& url, std::function<void(bool)> connectedCallback);
    // Reads the cached catalogue and reports ready.
    void OnInitialized();

    void LoadContents(int inputIndex, engine::Image* resultImage, OnComplete onComplete);
    void LoadContents(const GalleryInfo& inputGallery, engine::Image* resultImage, OnComplete onComplete);
    template <class Module>
    void LoadContents(int inputIndex, Module* resultModule, OnComplete onComplete);
    template <class Module>
    void LoadContents(const GalleryInfo& inputGallery, Module* resultModule, OnComplete onComplete);
    template <class Module>
    void LoadSnapshot(int inputIndex, Module* resultModule, OnComplete onComplete);
    void LoadSnapshot(int inputIndex, engine::Image* resultImage, OnComplete onComplete);

    void ApplyImageContents(const SnapshotInfo& snapshot, engine::Image* resultImage, OnComplete onComplete);
    void ApplyImageContents(const GalleryInfo& gallery, engine::Image* resultImage, OnComplete onComplete);
    // For an entry with video: hands the video's path to `resultVideo` once the file is proven whole.
    void ApplyVideoContents(const GalleryInfo& gallery, UseVideo resultVideo, OnComplete onComplete);

    // The entry of catalogue row `index` (from 1); nothing (and an error logged) for an index out of range.
    std::optional<GalleryInfo> CreateGallery(int index) const;
    // Nothing (and an error logged) for a level below 1.
    std::optional<SnapshotInfo> CreateSnapshot(int index) const;

    void DownloadContents(int downloadIndex, bool downloadOverride);
    void DownloadContents(const GalleryInfo& gallery, bool downloadOverride);
    void DownloadContents(const std::vector<int>& downloadList, bool downloadOverride);
    void DownloadContents(const std::vector<GalleryInfo>& downloadList, bool downloadOverride);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Where a load draws: asked once the entry is known, it stores the entry in the tile and answers the
    // tile's image, or nothing when the tile is gone.
    using GalleryTarget = std::function<engine::Image*(const GalleryInfo&)>;
    using SnapshotTarget = std::function<engine::Image*(const SnapshotInfo&)>;
    void LoadGallery(std::variant<int, GalleryInfo> source, GalleryTarget target, OnComplete onComplete);
    void LoadLevelSnapshot(int level, SnapshotTarget target, OnComplete onComplete);

private:
    struct PendingLoad;

    std::shared_ptr<PendingLoad> NewLoad(OnComplete onComplete);
    engine::Routine Co_LoadGallery(std::shared_ptr<PendingLoad> load, std::variant<int, GalleryInfo> source, GalleryTarget target);
    engine::Routine Co_LoadSnapshot(std::shared_ptr<PendingLoad> load, int level, SnapshotTarget target);
    engine::Routine Co_WaitReady();
    void Download(const std::vector<GalleryInfo>& downloadList, bool downloadOverride, std::function<void(const GalleryInfo&)> settled);
    void ConnectionChecked(bool connected);

    template <class Module>
    static GalleryTarget GalleryTargetOf(Module* resultModule);
    static engine::Image* ImageOf(engine::Image* image) { return image; }
    static engine::Image* ImageOf(const engine::Ref<engine::Image>& image) { return image.Get(); }

    bool started = false;
    bool _isBusyOnConnecting = false;
    bool _isInitialized = false;
    bool _isMetaReady = false;
    bool refreshing = false;
    std::vector<std::function<void(bool)>> connectionWaiters;
    std::vector<std::shared_ptr<PendingLoad>> loads;
};

template <class Module>
ServerClient::GalleryTarget ServerClient::GalleryTargetOf(Module* resultModule) {
    engine::Ref<Module> module(resultModule);
    return [module](const GalleryInfo& entry) -> engine::Image* {
        Module* tile = module.Get();
        if (!tile) return nullptr;
        tile->galleryInfo = entry;
        return ImageOf(tile->m_Image);
    };
}

template <class Module>
void ServerClient::LoadContents(int inputIndex, Module* resultModule, OnComplete onComplete) {
    LoadGallery(inputIndex, GalleryTargetOf(resultModule), std::move(onComplete));
}

template <class Module>
void ServerClient::LoadContents(const GalleryInfo& inputGallery, Module* resultModule, OnComplete onComplete) {
    LoadGallery(inputGallery, GalleryTargetOf(resultModule), std::move(onComplete));
}

template <class Module>
void ServerClient::LoadSnapshot(int inputIndex, Module* resultModule, OnComplete onComplete) {
    engine::Ref<Module> module(resultModule);
    LoadLevelSnapshot(inputIndex, [module](const SnapshotInfo& entry) -> engine::Image* {
        Module* tile = module.Get();
        if (!tile) return nullptr;
        tile->snapshotInfo = entry;
        return ImageOf(tile->m_Image);
    }, std::move(onComplete));
}
